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
  // Lists the scoring parameters of epoch CurrentEpoch in the segment
  // information window; the raw-data viewer sets CurrentEpoch to the epoch it
  // is on before it calls this.
  void ShowSegmentInfo();
  // Asks for a file name (the recording's score file proposed) and writes the
  // score file there.
  void SaveScoreFile();
  // Writes the parameter block and the first stateCount states to fileName;
  // a failure is reported in a message box.
  bool StoreScoreFile(const QString& fileName, int64_t stateCount);
  // Writes every epoch's state to the score file, ScoreFileName: the raw-data
  // viewer's save. A score file that was refused when the recording was
  // loaded is replaced only when the user agrees. False when nothing was
  // written.
  bool SaveScoresToScoreFile();

  // The raw-data viewer scored epochs by hand.
  void HandScored();
  // Writes the hand scores that the score file does not hold yet; true when
  // none is left unsaved.
  bool SaveHandScores();
  // SaveHandScores before the scores held are replaced or dropped; when they
  // cannot be saved, the user is asked whether to discard them. True when the
  // caller may go on.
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
  // No control keeps the focus, so that keys reach the window.
  void ClearActiveControl();

  // Asks before Save writes scores where opening the recording will not
  // look; true when the user wants them there all the same.
  bool ConfirmScoreFileName(const QString& fileName);

  TPiezoReader reader_;
  bool loaded_ = false;
  // Epochs were scored by hand since the recording was loaded, and since the
  // score file was last written.
  bool handScoredSinceLoad_ = false;
  bool handScoresUnsaved_ = false;
  // The score file found at load that was not used (not a score file of the
  // recording); never replaced without asking.
  QString refusedScoreFile_;
};

extern TSleepScoreForm* SleepScoreForm;
