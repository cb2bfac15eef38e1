#pragma once

#include "events/file/EventFileFormat.h"
#include "events/model/StimulationDaq.h"
#include "events/model/StimulationFile.h"
#include "events/tables/StimulationTables.h"
#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"

#include <QString>

#include <cstdint>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TChart;
class TDurationUpDown;
class TResultGrid;
class TStringGrid;
class TUpDown;

// What tells the water lick and foot fault windows apart on screen.
struct TStimulationFormLook {
  const char* Name;           // the global object's name
  const char* Caption;
  const char* ChartName;
  const char* ChartTitle;
  const char* DetectionGroup;
  const char* IntervalName;   // the interval up-down
  const char* IntervalLabel;
  int16_t IntervalMin, IntervalMax, IntervalDefault;
  const char* ListName;       // the list of licks or drops
  const char* ListTab;
  int ListCols, RecordCols;
  const char* CopyResultsText;
  bool OpensOnPlot;           // else on the block summary
  // The reader's texts.
  TEventFileType FileType;
  const char* CaptionPrefix;  // followed by the file name and "]"
  const char* Protocol;       // the file information's protocol row
  const char* CannotOpen;
  const char* TooShort;       // nullptr: the reader's own message
};

// The twin windows of the event tests: a parameter panel, a file information
// grid, the block summary, the list of events found, the record list and a
// chart of counts per block, with the save and copy menus. Each twin adds its
// analysis object and its tables.
class TStimulationForm : public TForm {
 public:
  TStimulationForm(QWidget* owner, const TStimulationFormLook& look);

  // Controls.
  QWidget* TopPanel;
  QPushButton* CalculateButton;
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  QLabel* ProtocolLabel;
  TStringGrid* InfoSG;
  QGroupBox* DetectionGroup;
  TUpDown* IntervalUpDown;
  QGroupBox* AnalysisRangeGroup;
  TDurationUpDown* Start;
  TDurationUpDown* Duration;
  TDurationUpDown* Block;  // no day field
  TUpDown* StartDayUpDown;
  TUpDown* StartHourUpDown;
  TUpDown* StartMinUpDown;
  TUpDown* StartSecUpDown;
  TUpDown* DurationDayUpDown;
  TUpDown* DurationHourUpDown;
  TUpDown* DurationMinUpDown;
  TUpDown* DurationSecUpDown;
  TUpDown* BlockHourUpDown;
  TUpDown* BlockMinUpDown;
  TUpDown* BlockSecUpDown;
  QTabWidget* PageControl;
  TResultGrid* ResultsSG;
  TResultGrid* ListSG;
  TResultGrid* RecordListSG;
  TChart* Chart;
  TLineSeries Series1;
  TLineSeries* PlotSeries = &Series1;
  QRadioButton* TimeBlockRadioButton;
  QRadioButton* RealTimeRadioButton;
  QRadioButton* ElapseTimeRadioButton;
  QMenu* SavePopupMenu;
  QMenu* CopyPopupMenu;

  // The loaded file, and what the analysis window covers.
  QString FileName;
  TStimulationFile File;

  // Loads an event file of the window's type: the events, the caption, the
  // file information and the duration; then runs the analysis. A refused file
  // is reported and changes nothing.
  virtual bool OpenStimulationFile(const QString& fileName);

  void CalculateButtonClick();
  void SaveResultstoExcelFile1Click();
  void SaveResultstoTextFile1Click();
  void CopyResultstoClipboard1Click();
  void CopyPlottoClipboard1Click();

 protected:
  virtual TStimulationDaq& Daq() = 0;
  // The twins' parameter step, detection, tables and chart.
  virtual bool ReadParameters() = 0;
  virtual void Detect() = 0;
  virtual void ShowResults() = 0;
  virtual int BlockCount() const = 0;
  virtual int BlockValue(int block) const = 0;  // the count the chart shows

  // The parameter step the twins share: the block length from the Block
  // Size up-downs (refused below 1 s, with a message) and the analysed
  // duration, the whole recording when the Duration up-downs are all 0.
  bool ReadBlockParameters(int32_t& blockLength, int32_t& blockCount, int64_t& durationSeconds);
  // Licks or drops per block, labelled as the radio buttons choose.
  void PlotResults();
  // The grid takes the table's rows, then its texts.
  static void ShowTable(TResultGrid* grid, const TTextTable& table);
  void ShowRecordList();

 private:
  QWidget* BuildParameterPanel(const TStimulationFormLook& look);
  QWidget* BuildPlotPage();
  void BuildTopPanel(const TStimulationFormLook& look);
  void BuildMenus(const TStimulationFormLook& look);
  void ShowFileInfo();
  void ShowDuration(int32_t seconds);
  TBlockLabel CheckedLabel() const;

  const TStimulationFormLook& look_;
};
