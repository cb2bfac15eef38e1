#pragma once

#include "ir/circadian/ActogramBars.h"
#include "ir/circadian/CircadianData.h"
#include "ir/circadian/PhaseShift.h"
#include "ir/session/BeamSession.h"
#include "platform/Forms.h"
#include "platform/chart/LineSeries.h"

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class TChart;
class TChartCanvas;
class TResultGrid;
class TTimer;
class TDurationUpDown;
class TUpDown;

// The circadian actogram of the beam session's recording: its moving
// records counted into bins from the light onset on, drawn double-plotted
// (each row a day and the day after it), and a phase line across the
// activity onsets that gives the shift per day and the free-running period.
// It learns from the session when a recording is opened, loaded by the group
// run or closed: while shown it bins each new recording (again once the load's
// analysis has marked the moving records), and a closed one's results and
// counts go. The operations the news and the main window call are virtual so
// that tests can watch the calls.
class TCircadianForm : public TForm {
 public:
  TCircadianForm(TBeamSession& session, QWidget* owner);

  TBeamSession& Session;  // the recording it bins

  // Controls.
  QPushButton* CalculateButton;
  QPushButton* TestButton;
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  QLabel* BinSizeLabel;
  QComboBox* BinSizeComboBox;
  QPushButton* YPlusBitBtn;
  QPushButton* YMinusBitBtn;
  QCheckBox* RollOverCheckBox;
  QLabel* PhaseLabel;
  QCheckBox* LockCheckBox;
  QLabel* LightOnsetLabel;
  TDurationUpDown* LightOnset;
  TUpDown* LightOnsetHourUpDown;
  TUpDown* LightOnsetMinUpDown;
  TUpDown* LightOnsetSecUpDown;
  QGroupBox* RecStartPanel;
  TDurationUpDown* RecStart;  // shown, not chosen
  TUpDown* RecStartHourUpDown;
  TUpDown* RecStartMinUpDown;
  TUpDown* RecStartSecUpDown;
  QGroupBox* DataLengthPanel;
  TDurationUpDown* DataLength;  // shown, not chosen
  TUpDown* DataLengthDayUpDown;
  TUpDown* DataLengthHourUpDown;
  TUpDown* DataLengthMinUpDown;
  TUpDown* DataLengthSecUpDown;
  QLabel* StartTimeLabel;
  QCheckBox* FreeRunCheckBox;
  QRadioButton* DDRadioButton;
  QRadioButton* LLRadioButton;
  QGroupBox* DataPanel;
  TResultGrid* DataSG;
  TChart* CChart;
  QMenu* CopyPopupMenu;
  TTimer* Timer;
  TPointSeries Series1;  // the phase line's start
  TPointSeries Series2;  // the phase line's end
  TPointSeries Series3;  // carries the hour labels of the 48-hour axis

  // Window state.
  uint8_t TestPatternOn = 0;
  uint8_t PhaseLineShown = 0;
  uint8_t Dragging = 0;
  int32_t DaysPerRow = 2;
  float PhaseX1 = 0.0f, PhaseX2 = 0.0f;  // hours on the 0-48 axis
  int32_t PhaseDay1 = 0, PhaseDay2 = 0;  // rows
  int32_t RowHeight = 0;                 // pixels between two day rows when the bar scale was set
  float TotalShift = 0.0f;
  float FreeRunDays = 0.0f;
  float ShiftPerDay = 0.0f;
  float BarScale = 10.0f;  // pixels per moving record at RowHeight
  uint8_t DoublePlot = 1;
  // 1: draw the data actogram; 0: draw the test pattern.
  uint8_t CalculatedMode = 0;
  // 1 at the end of each binning.
  uint8_t DataBinned = 0;
  TCircadianData CircadianData;

  // Bins the locomotion window's recording into the actogram; does nothing
  // while it holds none.
  virtual void BinLocomotionData();
  // Clears the results and the counts; the day rows stay, empty.
  virtual void ResetCircadian();

  void PrepareCircadianData();
  void ScaleActogram();
  void ApplyBinSize();
  // True when the phase line gives a shift.
  bool ComputePhaseShift();
  void ShowCircadianResults();

  void CalculateButtonClick();
  void TestButtonClick();
  void BinSizeComboBoxSelect();
  void CopyBitBtnClick();
  void Copydatatoclipboard1Click();
  void Copyplottoclipboard1Click();
  void YPlusBitBtnClick();
  void YMinusBitBtnClick();
  void TimerTimer();
  void CChartBeforeDrawSeries(TChartCanvas& canvas);
  void CChartAfterDraw(TChartCanvas& canvas);
  void CChartMouseDown(int x, int y);
  void CChartMouseMove(int x, int y);
  void CChartMouseUp();
  // The phase line by keyboard: arrows place the line's start a bin or a
  // day at a time, Enter (or Space) starts the line there, arrows move its
  // end, Enter ends it as a mouse release would. False for other keys.
  bool CChartKeyDown(int key);

 private:
  QWidget* BuildCommandPanel();
  QWidget* BuildTimePanel();
  QWidget* BuildResultPanel();
  void FillBinSizeList();
  void SetupActogramChart();
  // The day rows shown: the left axis from -0.5 to rows + 0.5, the right
  // axis one day further, as it names the days of the rows' right halves.
  void ShowDayRows(int32_t rows);
  void DrawActogram(TChartCanvas& canvas);
  void DrawTestActogram(TChartCanvas& canvas);
  void DrawLightDarkBar(TChartCanvas& canvas);
  // A bar over a bin from the row's base line up, height pixels high.
  void DrawBar(TChartCanvas& canvas, int32_t row, int32_t column, int32_t binsPerDay, int height);
  int CurrentRowHeight();
  // The axis values under a mouse position, kept within the chart's hours and rows.
  float HourAt(int x);
  int32_t RowAt(int y);
  float ClampHour(float hour) const;
  int32_t ClampRow(int32_t row) const;
  // Mouse down, move and up on the chart, in hours and rows.
  void BeginPhaseLine(float hour, int32_t row);
  void MovePhaseLine(float hour, int32_t row);
  void EndPhaseLine();
  // The bars as drawn: the data's, every bin's (whatever the roll-over shows
  // of them), or the test pattern's in bins of its size.
  struct TShownBars {
    bool TestPattern = false;
    int32_t BinsPerDay = 0;
    std::vector<TActogramBar> Bars;
    bool operator==(const TShownBars&) const = default;
  };
  TShownBars ShownBars() const;
  int32_t TestBinsPerDay() const;
  // A phase line marks the onsets of the bars it was drawn over: once others
  // stand in their place, the line and its results go.
  void DropPhaseLineOverOtherBars();

  void TakeNews(TBeamNews news);

  // A recording was binned at its load, before its analysis marked the
  // moving records: the analysis that follows bins it again.
  bool binAfterAnalysis_ = false;
  TBeamSession::TNewsListeners::TSubscription newsSubscription_;
  // The last line's results, its days in row order.
  TPhaseShift shift_;
  // The bars the last line was drawn over.
  TShownBars lineBars_;
};

extern TCircadianForm* CircadianForm;
