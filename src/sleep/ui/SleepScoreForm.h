#pragma once

#include "platform/Forms.h"
#include "platform/Handlers.h"
#include "platform/chart/LineSeries.h"
#include "sleep/session/SleepSession.h"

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

// The sleep score window: one piezo recording, its file information, the
// analysis range, wake and sleep per time block as a table and two charts,
// and the score file. It loads and closes the session's recording and shows
// its scores again whenever they change.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TSleepScoreForm : public TForm {
 public:
  TSleepScoreForm(TSleepSession& session, QWidget* owner);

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
  TDurationUpDown* RecordingSpan;
  TDurationUpDown* DelaySpan;
  TDurationUpDown* AnalysisSpan;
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

  // What the Raw Data, Score Data and Segment Info buttons open; the
  // application links them to the windows.
  THandler OpenRawData, OpenScoreData, OpenSegmentInfo;

  // The loaded recording and its scores, held by the session.
  TSleepSession& Session;
  TPFile& PFile;
  TPiezoHeader& PiezoHeader;
  TScores& Scores;
  int& CurrentEpoch;

  // Loads the piezo recording, shows its file information, reads its score
  // file, scores the epochs the file left unscored and shows the summary.
  // The hand scores of the recording loaded before are saved first
  // (SaveBeforeDropping). A file that cannot be loaded is reported and
  // changes nothing; true when the recording was loaded.
  virtual bool OpenPiezoFile(const QString& fileName);
  // Saves the hand scores (SaveBeforeDropping), then clears the file
  // information, table and charts and the caption's file name, disables the
  // commands and hides the raw-data viewer; the
  // recording's data stay in memory until the next load. False, changing
  // nothing, when the user keeps hand scores that could not be saved.
  virtual bool ClosePiezoFile();
  // The message for a piezo file that is not loaded, naming the file.
  void ReportRefusedPiezoFile(const QString& fileName, const std::string& problem);

  // The analysis delay and length from the up-downs; a message when they run
  // past the data.
  void SetAnalysisRange();
  // Scores every epoch automatically, replacing the states held.
  void AutoScore();
  // Recomputes the block table and both charts.
  void ShowSleepSummary();
  // Has the segment information window list the scoring parameters of epoch
  // CurrentEpoch.
  void ShowSegmentInfo();
  // Asks for a file name (the recording's score file proposed) and writes the
  // score file there.
  void SaveScoreFile();
  // The saves of sleep/ui/ScoreSaving.h on this window's session.
  bool StoreScoreFile(const QString& fileName, int64_t stateCount);
  bool SaveHandScores();
  bool SaveBeforeDropping();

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
  void SessionChanged(TSleepNews news);
  // No control keeps the focus, so that keys reach the window.
  void ClearActiveControl();

  // Asks before Save writes scores where opening the recording will not
  // look; true when the user wants them there all the same.
  bool ConfirmScoreFileName(const QString& fileName);

  TSleepSession::TNewsListeners::TSubscription subscription_;
};

extern TSleepScoreForm* SleepScoreForm;
