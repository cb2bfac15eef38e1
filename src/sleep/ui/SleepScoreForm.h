#pragma once

#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"
#include "sleep/file/PFile.h"
#include "sleep/file/PiezoHeader.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/Scores.h"

#include <QString>

#include <cstdint>

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TChart;
class TResultGrid;
class TStringGrid;
class TUpDown;

// The sleep score window: one piezo recording, its file information, the
// analysis range, wake and sleep per time block as a table and two charts,
// and the score file. It owns the recording and its scores; the raw-data
// viewer reads and corrects them here.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TSleepScoreForm : public TForm {
 public:
  explicit TSleepScoreForm(QWidget* owner);

  // Controls.
  QWidget* CommandPanel;
  QPushButton* FileSaveBitBtn;
  QPushButton* BitBtn1;
  QPushButton* ScoreBitBtn;
  QPushButton* RawDataButton;
  // Open the score data and segment information windows.
  QPushButton* ScoreDataButton;
  QPushButton* SegmentInfoButton;
  QLabel* CurrentStaticText;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QGroupBox* AnalysisHeaderPanel;
  QLabel* Label14;
  QLabel* Label6;
  QLabel* AnalysisDelayLabel;
  QLabel* Label13;
  TUpDown* RDayUpDown;
  TUpDown* RHourUpDown;
  TUpDown* RMinUpDown;
  TUpDown* RSecUpDown;
  TUpDown* DelayDayUpDown;
  TUpDown* DelayHourUpDown;
  TUpDown* DelayMinUpDown;
  TUpDown* DelaySecUpDown;
  TUpDown* AnalysisDayUpDown;
  TUpDown* AnalysisHourUpDown;
  TUpDown* AnalysisMinUpDown;
  TUpDown* AnalysisSecUpDown;
  QLabel* BlockSizeLabel;
  TUpDown* BlockSizeUpDown;
  QRadioButton* MinuteRadioButton;
  QRadioButton* PercentRadioButton;
  TResultGrid* SummarySG;
  TStringGrid* FileSG;
  QWidget* GraphPanel;
  TChart* WakeChart;
  TChart* SleepChart;
  TLineSeries Series1;  // "Wake" of WakeChart
  TLineSeries Series5;  // "Sleep" of SleepChart
  QGroupBox* Panel5;
  QRadioButton* BlockRadioButton;
  QRadioButton* ElapseTimeRadioButton;
  QRadioButton* RealTimeRadioButton;
  QMenu* CopyPopupMenu;

  // The loaded recording and its scores.
  TPFile PFile;
  TPiezoHeader PiezoHeader;
  TScores Scores;
  QString PiezoFileName;   // full path of the .piz file
  QString PiezoShortName;  // its file name without the folder
  QString ScoreFileName;   // the score file read at load and written by Save
  int32_t FileVersion = 0;
  int CurrentEpoch = 0;

  // Loads the piezo recording, shows its file information, reads its score
  // file, scores the epochs the file left unscored and shows the summary.
  // A file that cannot be loaded is reported and changes nothing; true when
  // the recording was loaded.
  virtual bool OpenPiezoFile(const QString& fileName);
  // Clears the table and charts and disables the commands; the recording's
  // data stay in memory until the next load.
  virtual void ClosePiezoFile();

  // The analysis delay and length from the up-downs; a message when they run
  // past the data.
  void SetAnalysisRange();
  // Scores every epoch automatically, replacing the states held.
  void AutoScore();
  // Recomputes the block table and both charts.
  void ShowSleepSummary();
  // Lists the scoring parameters of epoch CurrentEpoch in the segment
  // information window; the raw-data viewer sets CurrentEpoch to the epoch it
  // is on before it calls this.
  void ShowSegmentInfo();
  // Asks for a file name (the recording's score file proposed) and writes the
  // score file there.
  void SaveScoreFile();
  // Writes the parameter block and the first stateCount states to fileName;
  // a failure is reported in a message box. Also the raw-data viewer's save.
  bool StoreScoreFile(const QString& fileName, int64_t stateCount);

  void FileSaveBitBtnClick();
  void ScoreBitBtnClick();
  void BitBtn1Click();
  void CopySummaryToClipboard1Click();
  void CopyWakePlotToClipboard1Click();
  void CopySleepPlotToClipboard1Click();
  void RawDataButtonClick();

 private:
  QWidget* BuildSummaryPage();
  QWidget* BuildRangePanel();
  QWidget* BuildGraphPanel();
  void BuildCommandPanel();
  void ShowFileInfo();
  // No control keeps the focus, so that keys reach the window.
  void ClearActiveControl();

  TPiezoReader reader_;
  bool loaded_ = false;
};

extern TSleepScoreForm* SleepScoreForm;
