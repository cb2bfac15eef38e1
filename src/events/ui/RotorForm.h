#pragma once

#include "events/rotor/RotorDaq.h"
#include "events/rotor/RotorFile.h"
#include "events/rotor/RotorTrials.h"
#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TChart;
class TResultGrid;
class TStringGrid;
class TUpDown;

// The rotarod window: each lane's runs on the rod per trial, their mean and
// standard deviation, as a table and a chart.
class TRotorForm : public TForm {
 public:
  explicit TRotorForm(QWidget* owner);

  // Controls.
  QWidget* TopPanel;
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  TUpDown* TrialBlockSizeUpDown;
  TUpDown* BlockSizeUpDown;
  QGroupBox* InfoGroup;
  TStringGrid* FileInfoSG;
  QTabWidget* PageControl;
  TResultGrid* DataSG;
  TChart* SummaryChart;
  TPointSeries Series1, Series2, Series3;
  QLabel* LaneLabel;
  QLineEdit* RunNumEdit;
  QLineEdit* RunDurationEdit;
  TResultGrid* BlockDataSG;
  TChart* BlockChart;
  TPointSeries BlockSeries;
  TChart* ScatterChart;
  TPointSeries ScatterSeries;
  TResultGrid* EventDataSG;
  QMenu* SavePopupMenu;
  QMenu* CopyPopupMenu;

  TRotorDaq RotorDaq;
  std::array<TRotorDaq, 3> SpareRotorDaq;
  QString RotorBaseName;  // the loaded file's path without its extension
  std::array<TPointSeries*, 3> LaneSeries = {&Series1, &Series2, &Series3};
  int32_t Versions[3] = {0x10000, 0x10001, 0x10002};
  TRotorFile File;
  // Each lane's time on the rod per run, as the last extraction found it.
  std::array<std::vector<TRunPoint>, 3> RunPoints;

  // Loads a rotor-rod file: the records, the lanes in use, the caption and
  // the file information; then extracts the trials. A refused file is
  // reported and changes nothing.
  virtual bool OpenRotorFile(const QString& fileName);

  void ExtractRotorTrials();
  void ShowBlockSummary();
  void PlotRotorRuns();
  void ShowPlotConfig(TChart* chart, const QStringList& series);

  void SaveBlockSummaryasExcelFile1Click();
  void SaveChartToMetafile(TChart* chart, const QString& suffix);

 private:
  void BuildTopPanel();
  QWidget* BuildDataPage();
  QWidget* BuildBlockPage();
  void BuildMenus();
  void ShowFileInfo();
  QString AskSavePath(const QString& filter, const QString& proposedName);
};

extern TRotorForm* RotorForm;
