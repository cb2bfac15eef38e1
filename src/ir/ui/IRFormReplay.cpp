// The locomotion window's cage drawing and the replay of the run on it.
#include "ir/ui/IRForm.h"

#include "ir/replay/CageAxes.h"
#include "ir/ui/CagePainter.h"
#include "platform/Handlers.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

// Each replay button routes to ReplayButtonClick with its own enum value. Series4 is attached to
// the cage chart. The after-draw hook builds a fresh CageScene and paints the cage on every
// redraw, so each Invalidate below repaints from the current replay and option state.
void TIRForm::ConnectReplayHandlers() {
  const std::pair<QPushButton*, TReplayButton> buttons[] = {
      {PlayBitBtn, TReplayButton::Play},     {FF2XBitBtn, TReplayButton::FF2X}, {FFBitBtn, TReplayButton::FF10},
      {RewindBitBtn, TReplayButton::Rewind}, {PauseBitBtn, TReplayButton::Pause}, {StopBitBtn, TReplayButton::Stop},
      {ClearBitBtn, TReplayButton::Clear}};
  for (const auto& [button, which] : buttons) OnClick(button, [this, which] { ReplayButtonClick(which); });
  OnChange(RecordScrollBar, [this] { RecordScrollBarChange(); });
  OnEvent(RecordScrollBar, QEvent::FocusIn, [this] { RecordScrollBarEnter(); });
  OnMouseUp(ShowSensorCheckBox, [this] { ShowSensorCheckBoxMouseUp(); });
  // The drawing options show at once.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{TopSensorCheckBox, RawDataRadioButton,
                                                                    AverageCorrectionRadioButton})
    OnMouseUp(b, [this] { CageChart->Invalidate(); });
  TraceWidthUpDown->OnChange([this] { CageChart->Invalidate(); });
  Series4.BrushColor = Qt::white;
  Series4.PenWidth = 2;
  Series4.ShowInLegend = false;
  CageChart->AddSeries(&Series4);
  CageChart->OnAfterDraw = [this](TChart& chart, TChartCanvas& canvas) {
    PaintCage(chart, canvas, CageScene(), ReplayBeams);
  };
}

// The replay receives this snapshot on each call, built anew so it reflects the latest analysis
// window. RangeEntry is -1 when no list row is selected. Header points into SubjectData.
TReplaySource TIRForm::ReplaySource() const {
  TReplaySource s;
  s.AnalysisDone = Session.AnalysisDone != 0;
  s.AnalysisWindow = {FirstRecord, EndRecord};
  s.RangeEntry = TraceTimeRangeListBox->currentRow();
  s.BlockLength = SubjectData.BlockLength;
  s.RecordRate = SubjectData.RecordRate;
  s.RecordCount = SubjectData.RecordCount;
  s.Header = &SubjectData.Header;
  return s;
}

// The scroll bar, the timer, the time-range list and the clock follow the
// replay; moving the scroll bar repaints the cage chart through its handler.
void TIRForm::ShowReplayState() {
  // A running timer restarts when its interval is set.
  if (PlayTimer->interval() != Replay.TimerInterval) PlayTimer->setInterval(Replay.TimerInterval);
  // Each setting is compared first, so unchanged replay state leaves the timer alone.
  if (PlayTimer->Enabled() != Replay.TimerEnabled) PlayTimer->SetEnabled(Replay.TimerEnabled);
  TraceTimeRangeListBox->setEnabled(Replay.RangeListEnabled);
  PlayTimeStaticText->setText(QString::fromStdString(Replay.ClockText));
  RecordScrollBar->setValue(int(Replay.Position));
}

void TIRForm::ResetCageChart() {
  Replay.Reset();
  CageChart->Invalidate();
}

void TIRForm::SetPlayWindow() {
  Replay.SetPlayWindow(ReplaySource());
  ShowReplayState();
}

void TIRForm::StartPlayback(int direction, int speed) {
  Replay.Start(direction, speed, ReplaySource());
  ShowReplayState();
  CageChart->Invalidate();
}

void TIRForm::StopPlayback() {
  Replay.Stop();
  ShowReplayState();
  CageChart->Invalidate();
}

void TIRForm::ReplayButtonClick(TReplayButton button) {
  Replay.Press(button, ReplaySource());
  ShowReplayState();
  CageChart->Invalidate();
}

// While playing, the redraw comes from the scroll bar moving in ShowReplayState. Only a tick that
// stops playback invalidates the chart here.
void TIRForm::PlayTimerTimer() {
  const TTickResult tick = Replay.Tick(ReplaySource());
  ShowReplayState();
  if (tick == TTickResult::Stopped) CageChart->Invalidate();
}

void TIRForm::RecordScrollBarEnter() { Replay.EnterScrollBar(); }

void TIRForm::RecordScrollBarChange() {
  // Scrub runs only when the bar differs from the replay. A setValue from ShowReplayState that
  // matches Replay.Position therefore does not scrub again.
  if (RecordScrollBar->value() != Replay.Position) Replay.Scrub(RecordScrollBar->value(), ReplaySource());
  // Only the replay position moves with the scroll bar; a long trace is not
  // drawn again for nothing.
  if (Replay.Playing) CageChart->Invalidate();
}

void TIRForm::TraceBitBtnClick() {
  Replay.ShowTraceOf(ReplaySource());
  ShowReplayState();
  CageChart->Invalidate();
}

// The axes widen or narrow to the cage outline with or without the sensors. ShowSensors keeps the
// choice as 1 or 0 for CageScene.
void TIRForm::ShowSensorCheckBoxMouseUp() {
  const bool show = ShowSensorCheckBox->isChecked();
  const TCageAxes axes = CageAxes(CageOutline, show);
  CageChart->BottomAxis().SetMinMax(axes.XMinimum, axes.XMaximum);
  CageChart->LeftAxis().SetMinMax(axes.YMinimum, axes.YMaximum);
  Series4.SetActive(show);
  ShowSensors = show ? 1 : 0;
  CageChart->Invalidate();
}

// This is rebuilt for every draw and holds pointers into the form's own members, so it is valid
// only during that paint.
TCageScene TIRForm::CageScene() const {
  TCageScene scene;
  scene.Subject = &SubjectData;
  scene.Replay = &Replay;
  scene.AnalysisDone = Session.AnalysisDone != 0;
  scene.ZoneGridSet = ZoneGridSet != 0;
  switch (Mode()) {
    case TAnalysisMode::Locomotion: scene.ZoneStyle = TZoneOverlayStyle::Numbers; break;
    case TAnalysisMode::LightDark: scene.ZoneStyle = TZoneOverlayStyle::DarkBox; break;
    case TAnalysisMode::Social: scene.ZoneStyle = TZoneOverlayStyle::Names; break;
  }
  scene.Source = RawDataRadioButton->isChecked() ? TTrackSource::Raw : TTrackSource::Smoothed;
  scene.TraceWidth = TraceWidthUpDown->Position();
  scene.TrailingSeconds = TrailingSeconds;
  scene.MetalTop = CageTopCheckBox->isChecked();
  scene.ShowSensors = ShowSensors != 0;
  scene.ShowTopSensors = TopSensorCheckBox->isChecked();
  // Any species other than rat gets the mouse markers.
  scene.BeamLayout = Species() == TSpecies::Rat ? kRatBeamMarkers : kMouseBeamMarkers;
  return scene;
}
