#pragma once

#include "events/tail/TailData.h"
#include "events/tail/TailFile.h"
#include "events/tail/TailParameters.h"
#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class TChart;
class TResultGrid;
class TStringGrid;
class TTailTraceView;
class TUpDown;

// The tail suspension window: the raw signal with its amplitude threshold,
// the immobile time per one-minute block and over minutes 1-2 and 3-6, as a
// table and a chart.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TTailForm : public TForm {
 public:
  explicit TTailForm(QWidget* owner);

  // Controls.
  QWidget* HeaderPanel;
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  QPushButton* CalculateButton;
  TUpDown* ThresholdUpDown;
  TUpDown* TimeThresholdUpDown;
  QLineEdit* DataLengthEdit;
  TUpDown* AnalysisLengthUpDown;
  QComboBox* StartTimeComboBox;
  QWidget* Panel;
  TTailTraceView* Image;
  QWidget* ScrollPanel;
  QSlider* ThTrackBar;
  TStringGrid* InfoSG;
  TResultGrid* ResultsSG;
  TChart* Chart;
  TLineSeries Series1, Series2;
  QRadioButton* TimeRadioButton;
  QRadioButton* PercentTimeRadioButton;
  QMenu* SavePopupMenu;
  QMenu* CopyPopupMenu;

  TData TailData;
  TTailFile File;
  int32_t BlockLength = 60;
  int32_t SamplesPerBlock = 6000;
  int32_t SampleRate = kTailSampleRate;
  int32_t DrawnThreshold = 0;  // the percent of the line on screen
  TLineSeries* PlotSeries = &Series1;
  TLineSeries* ThresholdSeries = &Series2;

  // Loads a tail-suspension file: the signal, the caption, the file
  // information and the data length; then runs the analysis. A refused file
  // is reported and changes nothing.
  virtual bool OpenTailFile(const QString& fileName);

  // False, with a message, when the start is no whole minute of the data.
  bool ReadTailParameters();
  void RunTailAnalysis();
  void ShowTailResults();
  void PlotTailResults();
  void DrawTrace();
  void DrawThresholdLine();
  virtual void ClearTailResults();

  void CalculateButtonClick() { RunTailAnalysis(); }
  void StartTimeComboBoxChange();
  void ThresholdUpDownChange();
  void ThTrackBarChange();
  void SaveResultstoExcelFile1Click();
  void SaveResultstoTextFile1Click();
  void CopyResultstoClipboard1Click();
  void CopyPlottoClipboard1Click();

 private:
  void BuildHeaderPanel();
  QWidget* BuildTracePanel();
  QWidget* BuildChartPanel();
  void BuildMenus();
  void ClearShownResults();

  // The table and chart show the last Calculate's results; cleared ones are
  // not drawn again until the next Calculate.
  bool ResultsShown = false;
};

extern TTailForm* TailForm;
