#pragma once

#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"
#include "sleep/scoring/ScoreResults.h"
#include "sleep/session/SleepSession.h"

#include <QString>

#include <array>

class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;
class TChart;
class TChartAxis;
class TDurationUpDown;
class TResultGrid;
class TStringGrid;
class TUpDown;

// The score data window: wake, active wake, quiet wake and sleep per time
// block of a piezo recording as two charts, and an analysis range checked
// against the recording's length. The recording's start and end come from
// the session when a recording is loaded.
class TInfoForm : public TForm {
 public:
  TInfoForm(TSleepSession& session, QWidget* owner);

  TSleepSession& Session;
  // The sleep score window's sleep chart, which the segment and page chart
  // saves write; handed over by the application.
  TChart* SleepScoreChart = nullptr;

  // Tool bar.
  QPushButton* FileOpenBitBtn;
  QPushButton* CloseBitBtn;
  QPushButton* FileSaveBitBtn;
  QPushButton* BitBtn1;
  QTabWidget* PageControl;

  // Page "General Information".
  TStringGrid* FileInfoSG;
  QPlainTextEdit* Memo;
  TResultGrid* ScoreListSG;

  // Page "Results".
  QWidget* ResultToolPanel;  // disabled in the form
  QRadioButton* MinuteRadioButton;
  QRadioButton* PercentRadioButton;
  TUpDown* BlockSizeUpDown;
  QGroupBox* RangePanel;
  QPushButton* CheckRangeButton;
  QLabel* RecordingStartDateLabel;
  QLabel* RecordingStartTimeLabel;
  QLabel* RecordingEndDateLabel;
  QLabel* RecordingEndTimeLabel;
  QDateEdit* StartDatePicker;
  QTimeEdit* StartTimePicker;
  QDateEdit* EndDatePicker;
  QTimeEdit* EndTimePicker;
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
  TResultGrid* ResultsSG;
  QWidget* GraphPanel;
  TChart* WChart;
  TChart* SChart;
  QRadioButton* BlockRadioButton;
  QRadioButton* RealTimeRadioButton;
  QRadioButton* ElapseTimeRadioButton;
  QMenu* CopyPopupMenu;
  QMenu* SavePopupMenu;

  TLineSeries Series1;  // "Wake"
  TLineSeries Series2;  // "ActiveWake"
  TLineSeries Series3;  // "QuietWake"
  TLineSeries Series5;  // "Sleep"
  // The charts' series, picked by the chart configuration by list position:
  // wake, active wake and quiet wake; sleep.
  std::array<TChartSeries*, 3> WakeSeries{};
  std::array<TChartSeries*, 1> SleepSeries{};

  // The score results the charts show, and the result whose block count and
  // length drive the block labels.
  TSubject Subject;
  const TResult* CurrentResult = nullptr;
  // Seconds of the day at which block 1 starts, for real-time block labels.
  int ClockStart = 0;

  // The loaded piezo recording's start and end in day-number form (whole
  // days since 1899-12-30, the fraction the time).
  double RecStartDate = 0, RecStartTime = 0, RecEndDate = 0, RecEndTime = 0, RecStart = 0, RecEnd = 0;
  int RecordingLength = 0;  // seconds, set by CheckAnalysisRange

  // The analysis range as last set by SetScoreRange.
  int RangeStart = 0, RangeEnd = 0, RangeLength = 0;
  int EpochSeconds = 10;
  int StartEpoch = 0, EndEpoch = 0, EpochCount = 0;
  int AnalysisSeconds = 0, DelaySeconds = 0;

  // Redraws both charts from the score results. Virtual so that the chart
  // configuration's tests can watch the call.
  virtual void PlotScoreCharts();
  // Checks the delay plus the analysis length against the session's
  // recording; when it runs past the end, says so and shortens the
  // length to what remains after the delay. report tells the user's own
  // check from the one after a change of the range.
  bool CheckAnalysisRange(bool report);
  // The range in seconds and epochs from the up-downs; 0 with a message for
  // each fault, 1 when valid.
  uint8_t SetScoreRange();
  // Shows the window with its date and time pickers at the recording's
  // start and end.
  void ShowScoreData();

  void BitBtn1Click();
  void FileSaveBitBtnClick();
  void CheckRangeButtonClick();
  void CopyResultstoClipboard1Click();
  void CopyScoreListtoClipboard1Click();
  void CopyExperimentalNotestoClipboard1Click();
  void WChartDblClick();
  void SChartDblClick();
  void WChartGetAxisLabel(TChartAxis& axis, int index, QString& label);
  void SChartGetAxisLabel(TChartAxis& axis, int index, QString& label);
  void GraphPanelResize();
  void SleepChartMenuItemClick();
  void SaveSegmentChartClick();
  void SavePageChart1Click();
  void BlockRadioButtonMouseUp();
  void RealTimeRadioButtonMouseUp();
  void ElapseTimeRadioButtonMouseUp();

 private:
  QWidget* BuildToolBar();
  QWidget* BuildGeneralPage();
  QWidget* BuildResultsPage();
  QWidget* BuildRangePanel();
  QWidget* BuildGraphPanel();
  void BuildMenus();
  // The bottom-axis label of point index of the chart's own bottom axis.
  void BlockAxisLabel(TChart& chart, TChartAxis& axis, int index, QString& label);
  // Block numbers and start times of the current result into the summary grid.
  void FillBlockLabels(TBlockClock clock);
  void SaveChartAsMetafile(TChart* chart, const QString& suffix);
  // The start and end of the recording just loaded into the fields and labels.
  void ShowRecordingTimes();

  TSleepSession::TNewsListeners::TSubscription subscription_;
};

extern TInfoForm* InfoForm;
