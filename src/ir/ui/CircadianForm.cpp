/*
 * Builds the circadian window, which has a command panel, a time panel, a result grid and an
 * actogram chart, and wires it to session news, buttons, mouse and keys. Binning runs from
 * PrepareCircadianData, which fills the source from the recording and the light onset, through
 * BinActivity to ScaleActogram. The chart's before-draw hook then paints either the data bars or
 * the test pattern. A phase line is placed by mouse or keys through BeginPhaseLine, MovePhaseLine
 * and EndPhaseLine, and its shift fills the grid. DropPhaseLineOverOtherBars runs after each
 * change of the bars and clears the line once the bars differ from those it was drawn over.
 */
#include "ir/ui/CircadianForm.h"

#include "ir/circadian/ActogramBars.h"
#include "ir/circadian/CircadianBinning.h"
#include "ir/circadian/PhaseShift.h"
#include "platform/Controls.h"
#include "platform/DurationUpDown.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

TCircadianForm* CircadianForm = nullptr;

namespace {

// The bin sizes offered, in minutes: each divides a day into whole bins.
constexpr std::array<int, 7> kBinMinutes = {3, 4, 5, 6, 10, 12, 15};
// Index 2 of kBinMinutes gives 5-minute bins by default, which is 24 * 60 / 5 = 288 bins per day.
constexpr int kDefaultBinIndex = 2;
// The hour axes span two days, because each row shows a day and the day after it.
constexpr double kHours = 48.0;
// Upper limit for the light-dark bar's height; DrawLightDarkBar also keeps the height at 3 pixels
// or more.
constexpr int kLightDarkBarPixels = 12;
// Height of each test-pattern bar, lowered to the row height when rows are shorter.
constexpr int kTestBarPixels = 10;
// Number of rows shown before any binning, and by the test pattern.
constexpr int32_t kTestDays = 30;

// The recording's start and length are shown, not chosen: read-only fields
// stay as legible as the rest, where disabled ones would be greyed out.
TDurationUpDown* ShownOnly(TDurationUpDown* span) {
  // A span may lack some of its four fields, so null ones are skipped.
  for (TUpDown* field : {span->Day, span->Hour, span->Min, span->Sec}) {
    if (!field) continue;
    field->setReadOnly(true);
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
  }
  return span;
}

// Lays the widgets out left to right, and the trailing stretch keeps them packed to the left. The
// layout that adds the returned row takes it over.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  for (QWidget* w : widgets) row->addWidget(w);
  row->addStretch();
  return row;
}

}  // namespace

// The order matters here. The panels create the combo box the bin list is filled into, and the
// chart must exist before SetupActogramChart sets it up. The news subscription comes last, so news
// never reaches controls that are not built yet.
TCircadianForm::TCircadianForm(TBeamSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "CircadianForm", "Circadian Activity", {920, 640}), Session(session) {
  auto* left = new QVBoxLayout;
  left->addWidget(BuildCommandPanel());
  left->addWidget(BuildTimePanel());
  left->addWidget(BuildResultPanel(), 1);

  CChart = NewControl<TChart>("CChart");
  CChart->setToolTip(
      "Actogram: drag across the activity onsets to draw the phase line; or with the keys: arrows place its "
      "start, Enter starts it, arrows move its end, Enter ends it");
  auto* root = new QHBoxLayout(ScrollingClientArea());
  root->addLayout(left, 0);
  root->addWidget(CChart, 1);

  // Repaints the chart every 500 ms; BinLocomotionData enables it once data are binned.
  Timer = new TTimer(this, 500, [this] { TimerTimer(); });
  FillBinSizeList();
  SetupActogramChart();
  newsSubscription_ = Session.OnNews([this](TBeamNews news) { TakeNews(news); });
}

void TCircadianForm::TakeNews(TBeamNews news) {
  // A load bins at once only when the window is visible, and it arms binAfterAnalysis_ so the
  // Analysed news that follows bins again with the moving records marked. A closed recording
  // clears the results and counts.
  switch (news) {
    case TBeamNews::Opened:
    case TBeamNews::LoadedForGroup:
      // A hidden window bins when it is shown.
      binAfterAnalysis_ = isVisible();
      if (!binAfterAnalysis_) return;
      // This switches the drawing from the test pattern to the data actogram.
      CalculatedMode = 1;
      BinLocomotionData();
      break;
    case TBeamNews::Analysed:
      // std::exchange reads and clears the flag in one step, so a second Analysed without a new
      // load does nothing.
      if (!std::exchange(binAfterAnalysis_, false)) return;
      BinLocomotionData();
      break;
    case TBeamNews::Closed:
      binAfterAnalysis_ = false;
      ResetCircadian();
      // The day rows stay as they are; only the binned mark drops.
      DataBinned = 0;
      break;
  }
}

QWidget* TCircadianForm::BuildCommandPanel() {
  auto* panel = NewControl<QWidget>("CommandPanel");
  CalculateButton = NewControl<QPushButton>("CalculateButton", "Calculate");
  TestButton = NewControl<QPushButton>("TestButton", "Test");
  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  SaveBitBtn->setToolTip("Save (no action)");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  CopyBitBtn->setToolTip("Copy the results or the actogram to the clipboard");
  BinSizeComboBox = NewControl<QComboBox>("BinSizeComboBox");
  BinSizeLabel = LabelFor("Bin Size (min)", BinSizeComboBox);
  BinSizeLabel->setObjectName("BinSizeLabel");
  YPlusBitBtn = NewControl<QPushButton>("YPlusBitBtn", "Y+");
  YPlusBitBtn->setToolTip("Taller bars");
  YMinusBitBtn = NewControl<QPushButton>("YMinusBitBtn", "Y-");
  YMinusBitBtn->setToolTip("Shorter bars");
  // Caps both buttons at 40 pixels so the bin-size row stays compact.
  for (QPushButton* b : {YPlusBitBtn, YMinusBitBtn}) b->setMaximumWidth(40);
  RollOverCheckBox = NewControl<QCheckBox>("RollOverCheckBox", "Roll over the last day data");
  LockCheckBox = NewControl<QCheckBox>("LockCheckBox", "Lock Phase Line");

  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(Row({CalculateButton, TestButton, SaveBitBtn, CopyBitBtn}));
  column->addLayout(Row({BinSizeLabel, BinSizeComboBox, YPlusBitBtn, YMinusBitBtn}));
  column->addWidget(RollOverCheckBox);
  column->addWidget(LockCheckBox);

  OnClick(CalculateButton, [this] { CalculateButtonClick(); });
  OnClick(TestButton, [this] { TestButtonClick(); });
  OnClick(CopyBitBtn, [this] { CopyBitBtnClick(); });
  OnClick(YPlusBitBtn, [this] { YPlusBitBtnClick(); });
  OnClick(YMinusBitBtn, [this] { YMinusBitBtnClick(); });
  OnSelect(BinSizeComboBox, [this] { BinSizeComboBoxSelect(); });
  // The roll-over shows at once; the drawing reads the box.
  OnClick(RollOverCheckBox, [this] { CChart->Invalidate(); });

  // The menu belongs to the form; CopyBitBtnClick pops it up under the Copy button.
  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  CopyPopupMenu->addAction("Copy data to clipboard", this, [this] { Copydatatoclipboard1Click(); });
  CopyPopupMenu->addAction("Copy plot to clipboard", this, [this] { Copyplottoclipboard1Click(); });
  return panel;
}

QWidget* TCircadianForm::BuildTimePanel() {
  auto* panel = NewControl<QWidget>("TimePanel");
  // Only the hour, minute and second fields are kept in members, and PrepareCircadianData reads
  // them as the light onset.
  LightOnset = new TDurationUpDown({"LightOnset", {0, 23, 59, 59}, "Light onset", false});
  LightOnsetHourUpDown = LightOnset->Hour;
  LightOnsetMinUpDown = LightOnset->Min;
  LightOnsetSecUpDown = LightOnset->Sec;
  // The default light onset is at hour 6.
  LightOnsetHourUpDown->SetPosition(6);
  LightOnsetLabel = LabelFor("Light Onset ", LightOnsetHourUpDown);
  LightOnsetLabel->setObjectName("LightOnsetLabel");
  auto* realTime = NewControl<QLabel>("RealTimeLabel", "Real Time");

  RecStartPanel = NewControl<QGroupBox>("RecStartPanel", "Recording Start ");
  // Read-only, because PrepareCircadianData fills it from the recording's header.
  RecStart = ShownOnly(new TDurationUpDown({"RecStart", {0, 23, 59, 59}, "Recording start", false}));
  RecStartHourUpDown = RecStart->Hour;
  RecStartMinUpDown = RecStart->Min;
  RecStartSecUpDown = RecStart->Sec;
  // Only a placeholder; PrepareCircadianData overwrites it for each recording.
  RecStartHourUpDown->SetPosition(6);
  (new QHBoxLayout(RecStartPanel))->addWidget(RecStart);

  DataLengthPanel = NewControl<QGroupBox>("DataLengthPanel", "Data Length");
  // Spans up to 50 days; PrepareCircadianData sets it from the recording's length in seconds.
  DataLength = ShownOnly(new TDurationUpDown({"DataLength", {50, 23, 59, 59}, "Data length"}));
  // The four field members are set here, before the day field is used below.
  DataLength->NameFields(DataLengthDayUpDown, DataLengthHourUpDown, DataLengthMinUpDown, DataLengthSecUpDown);
  DataLengthDayUpDown->SetPosition(30);
  (new QHBoxLayout(DataLengthPanel))->addWidget(DataLength);

  StartTimeLabel = NewControl<QLabel>("StartTimeLabel", "Recording Start");

  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(Row({LightOnsetLabel, LightOnset, realTime}));
  column->addWidget(RecStartPanel);
  column->addWidget(DataLengthPanel);
  column->addWidget(StartTimeLabel);
  return panel;
}

QWidget* TCircadianForm::BuildResultPanel() {
  DataPanel = NewControl<QGroupBox>("DataPanel", "Free Run (Constant Dark)");
  FreeRunCheckBox = NewControl<QCheckBox>("FreeRunCheckBox", "Free Run");
  DDRadioButton = NewControl<QRadioButton>("DDRadioButton", "DD");
  LLRadioButton = NewControl<QRadioButton>("LLRadioButton", "LL");
  // DD is the default condition that ShowCircadianResults passes to CircadianResults.
  DDRadioButton->setChecked(true);
  DataSG = NewControl<TResultGrid>("DataSG");
  DataSG->SetColCount(2);
  DataSG->SetRowCount(20);
  // Wide enough for the longest label and the hours, minutes and seconds.
  DataSG->SetColWidth(0, 140);
  DataSG->SetColWidth(1, 176);
  DataSG->SetRangeSelect(true);
  DataSG->setToolTip("Phase shift, circadian period and activity counts per day");
  // The minimum width is both column widths (140 + 176) plus 24 pixels of margin.
  DataSG->setMinimumWidth(140 + 176 + 24);
  PhaseLabel = NewControl<QLabel>("PhaseLabel");
  // Red text draws attention to the message shown when a phase shift cannot be found.
  QPalette red = PhaseLabel->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  PhaseLabel->setPalette(red);
  PhaseLabel->setWordWrap(true);

  auto* column = new QVBoxLayout(DataPanel);
  column->addLayout(Row({FreeRunCheckBox, DDRadioButton, LLRadioButton}));
  column->addWidget(DataSG, 1);
  column->addWidget(PhaseLabel);
  return DataPanel;
}

void TCircadianForm::FillBinSizeList() {
  // The item order matches kBinMinutes, so a combo index doubles as an index into that array in
  // PrepareCircadianData and TestBinsPerDay.
  for (int minutes : kBinMinutes) BinSizeComboBox->addItem(QString::number(minutes));
  SetListIndex(BinSizeComboBox, kDefaultBinIndex);
}

void TCircadianForm::SetupActogramChart() {
  TestPatternOn = 0;
  PhaseLineShown = 0;
  BarScale = 10.0f;
  // With DoublePlot set, each row spans two days, and this count sizes the label points below.
  if (DoublePlot) DaysPerRow = 2;

  TChart& c = *CChart;
  c.Title.Text = {"Motor Activity"};
  c.Legend.Visible = false;
  c.BackColor = Qt::white;
  // Both hour axes are fixed at 0 to 48. The phase markers sit on the top axis while the bars and
  // the line use the bottom one, so matching ranges keep them aligned.
  for (TChartAxis* hours : {&c.BottomAxis(), &c.TopAxis()}) {
    hours->SetAutomatic(false);
    hours->SetMinMax(0, kHours);
    hours->GridVisible = false;
  }
  c.BottomAxis().Title = "ZT Time";
  c.BottomAxis().LabelStyle = TAxisLabelStyle::Text;
  c.TopAxis().Visible = true;
  c.TopAxis().LabelsVisible = false;
  for (TChartAxis* days : {&c.LeftAxis(), &c.RightAxis()}) {
    days->SetAutomatic(false);
    // Inverted, so day 0 is at the top and later days run downward.
    days->Inverted = true;
    days->SetIncrement(1);
    days->GridVisible = false;
  }
  c.LeftAxis().Title = "Days";
  c.RightAxis().Visible = true;
  // Shows the test rows until a recording is binned.
  ShowDayRows(kTestDays);

  for (TPointSeries* phase : {&Series1, &Series2}) {
    phase->ShowInLegend = false;
    phase->HorizAxis = THorizAxis::Top;
    phase->Pointer.Style = TPointerStyle::Cross;
    phase->Pointer.HorizSize = phase->Pointer.VertSize = 5;
  }
  Series1.SetSeriesColor(Qt::green);
  Series1.Pointer.PenColor = Qt::green;
  Series2.SetSeriesColor(Qt::red);
  Series2.Pointer.BrushColor = Qt::red;
  Series2.Pointer.PenColor = Qt::red;
  Series3.Pointer.Visible = false;
  Series1.Clear();
  Series2.Clear();
  Series3.Clear();
  // Invisible points that carry the hour labels; they lie on the top edge,
  // as a chart shows every value of its series.
  for (int i = 0; i <= DaysPerRow * 12; ++i) Series3.AddXY(2 * i, -0.5, "", Qt::black);
  // Series3 is added first so the label points sit beneath the phase markers.
  for (TPointSeries* s : {&Series3, &Series1, &Series2}) c.AddSeries(s);

  c.OnGetAxisLabel = [this](TChart&, TChartAxis& axis, TChartSeries* series, int index, QString& text) {
    // Hours restart each day: the point at index 13 (hour 26) is labelled 2.
    if (axis.Horizontal() && series == &Series3) text = QString::number((2 * index) % 24);
  };
  c.OnBeforeDrawSeries = [this](TChart&, TChartCanvas& canvas) { CChartBeforeDrawSeries(canvas); };
  c.OnAfterDraw = [this](TChart&, TChartCanvas& canvas) { CChartAfterDraw(canvas); };
  c.OnMouseDown = [this](TChart&, Qt::MouseButton, int x, int y) { CChartMouseDown(x, y); };
  c.OnMouseMove = [this](TChart&, Qt::MouseButton, int x, int y) { CChartMouseMove(x, y); };
  c.OnMouseUp = [this](TChart&, Qt::MouseButton, int, int) { CChartMouseUp(); };
  c.OnKeyDown = [this](TChart&, int key) { return CChartKeyDown(key); };
  // Without strong focus the chart would not receive the key presses that CChartKeyDown handles.
  c.setFocusPolicy(Qt::StrongFocus);
}

void TCircadianForm::ShowDayRows(int32_t rows) {
  // For 30 rows, the left axis spans -0.5 to 30.5 and the right axis 0.5 to 31.5.
  CChart->LeftAxis().SetMinMax(-0.5, rows + 0.5);
  CChart->RightAxis().SetMinMax(0.5, rows + 1.5);
  CChart->Invalidate();
}

void TCircadianForm::PrepareCircadianData() {
  const TSubjectData& s = Session.SubjectData;
  const int32_t L = s.RecordingSeconds;
  DataLength->SetSeconds(L);
  StartTimeLabel->setText("Recording Start Time: " + QString::fromStdString(FormatClock(Session.Times().StartTime)));
  // The fields are read back below, so the source gets the start time exactly as the fields hold
  // it.
  RecStartHourUpDown->SetPosition(int16_t(s.Header.Hour));
  RecStartMinUpDown->SetPosition(int16_t(s.Header.Minute));
  RecStartSecUpDown->SetPosition(int16_t(s.Header.Second));

  TCircadianSource source;
  source.RecordingSeconds = L;
  source.RecordCount = s.RecordCount;
  source.RecordRate = s.RecordRate;
  source.StartHour = RecStartHourUpDown->Position();
  source.StartMinute = RecStartMinUpDown->Position();
  source.StartSecond = RecStartSecUpDown->Position();
  source.OnsetHour = LightOnsetHourUpDown->Position();
  source.OnsetMinute = LightOnsetMinUpDown->Position();
  source.OnsetSecond = LightOnsetSecUpDown->Position();
  // currentIndex is -1 when nothing is selected, and the clamp then gives the first entry, 3
  // minutes.
  source.BinMinutes = kBinMinutes[size_t(std::clamp(BinSizeComboBox->currentIndex(), 0, int(kBinMinutes.size()) - 1))];
  ::PrepareCircadianData(CircadianData, source);
}

void TCircadianForm::BinLocomotionData() {
  // Without a loaded recording, nothing changes: no data, timer or binned mark.
  if (!Session.IsRecordingLoaded()) return;
  PrepareCircadianData();
  BinActivity(CircadianData, Session.SubjectData);
  // Scaling comes after binning because it needs the new day count and samples per bin.
  ScaleActogram();
  Timer->SetEnabled(true);
  DataBinned = 1;
  // New counts can mean new bars, and a phase line drawn over the old ones is then dropped.
  DropPhaseLineOverOtherBars();
}

void TCircadianForm::ScaleActogram() {
  ShowDayRows(CircadianData.Days);
  // Saved so that DrawActogram can rescale the bars if the row height changes later.
  RowHeight = CurrentRowHeight();
  BarScale = float(BarScaleFor(RowHeight, CircadianData.SamplesPerBin));
}

int TCircadianForm::CurrentRowHeight() {
  const TChartAxis& days = CChart->LeftAxis();
  // The pixel distance between day 0 and day 1; abs is needed because the axis is inverted.
  return std::abs(days.CalcPosValue(1.0) - days.CalcPosValue(0.0));
}

void TCircadianForm::ApplyBinSize() {
  // The counts follow the bin size at once, so the bars never stand in bins
  // of another size than they were counted in.
  if (CalculatedMode == 1) BinLocomotionData();
}

void TCircadianForm::BinSizeComboBoxSelect() { ApplyBinSize(); }

void TCircadianForm::CalculateButtonClick() {
  CalculatedMode = 1;
  BinLocomotionData();
  // Without a recording the chart still turns from the test pattern to the data.
  DropPhaseLineOverOtherBars();
  CChart->Invalidate();
}

void TCircadianForm::TestButtonClick() {
  CalculatedMode = 0;
  CircadianData.Days = kTestDays;
  // SetDayCount gets the test recording length divided by the data's DayLength.
  CircadianData.RecordingLength = kTestDays * kSecondsPerDay;
  CircadianData.SetDayCount(CircadianData.RecordingLength / CircadianData.DayLength);
  TestPatternOn = 1;
  ShowDayRows(kTestDays);
  // Moving from data bars to the test pattern drops a phase line drawn over the data.
  DropPhaseLineOverOtherBars();
}

void TCircadianForm::ResetCircadian() {
  DataSG->Clear();
  CircadianData.ClearCounters();
  DropPhaseLineOverOtherBars();
  CChart->Invalidate();
}

void TCircadianForm::YPlusBitBtnClick() {
  // Each click makes the bars 10% taller. Y- then Y+ gives 0.9 * 1.1 = 0.99, so the two buttons do
  // not cancel exactly.
  BarScale = BarScale * 1.1f;
  CChart->Invalidate();
}

void TCircadianForm::YMinusBitBtnClick() {
  BarScale = BarScale * 0.9f;
  CChart->Invalidate();
}

// A periodic repaint keeps the actogram current once binning has started.
void TCircadianForm::TimerTimer() { CChart->Invalidate(); }

void TCircadianForm::CopyBitBtnClick() {
  // Pops the menu just below the button's lower-left corner.
  CopyPopupMenu->popup(CopyBitBtn->mapToGlobal(QPoint(0, CopyBitBtn->height())));
}

void TCircadianForm::Copydatatoclipboard1Click() { DataSG->CopyToClipboard(); }

void TCircadianForm::Copyplottoclipboard1Click() { CChart->CopyToClipboard(); }

void TCircadianForm::CChartBeforeDrawSeries(TChartCanvas& canvas) {
  // CalculatedMode decides which of the two actograms is painted beneath the series.
  if (CalculatedMode == 1)
    DrawActogram(canvas);
  else
    DrawTestActogram(canvas);
}

void TCircadianForm::DrawBar(TChartCanvas& canvas, int32_t row, int32_t column, int32_t binsPerDay, int height) {
  const TChartAxis& hours = CChart->BottomAxis();
  // The bar's base is the axis position of row + 1, and the bar rises from there by height pixels.
  const int base = CChart->LeftAxis().CalcPosValue(row + 1);
  const int x0 = hours.CalcPosValue(ColumnHour(column, binsPerDay));
  // Each bar fills its bin, so that neighbouring bins neither leave gaps nor
  // hide each other whatever the chart's width.
  const int x1 = std::max(hours.CalcPosValue(ColumnHour(column + 1, binsPerDay)), x0 + 1);
  // The right edge x1 - 1 lets neighbouring bars meet without overlapping.
  canvas.FillRect(QRect(QPoint(x0, base - height), QPoint(x1 - 1, base - 1)), Qt::black);
}

void TCircadianForm::DrawLightDarkBar(TChartCanvas& canvas) {
  const TChartAxis& hours = CChart->BottomAxis();
  const TChartAxis& days = CChart->LeftAxis();
  const int y0 = days.CalcPosValue(-0.5);
  // Within the half row above the first day, however many days are shown.
  const int height = std::max(3, std::min(kLightDarkBarPixels, std::abs(days.CalcPosValue(0.0) - y0)));
  canvas.SetPen(Qt::black);
  for (double start : {0.0, 12.0, 24.0, 36.0}) {
    // Hours 0–12 and 24–36 are drawn white, and hours 12–24 and 36–48 black.
    canvas.SetBrush(std::fmod(start, 24.0) == 0.0 ? Qt::white : Qt::black);
    canvas.Rectangle(hours.CalcPosValue(start), y0, hours.CalcPosValue(start + 12.0), y0 + height);
  }
  // Restores a white brush for the drawing that follows.
  canvas.SetBrush(Qt::white);
}

void TCircadianForm::DrawActogram(TChartCanvas& canvas) {
  const TChartAxis& hours = CChart->BottomAxis();
  const TChartAxis& days = CChart->LeftAxis();
  canvas.SetPen(Qt::red);
  // A red line at hour 24 separates the two days of each row.
  canvas.Line(hours.CalcPosValue(24.0), days.CalcPosValue(-0.5), hours.CalcPosValue(24.0),
              days.CalcPosValue(CircadianData.Days + 0.5));
  DrawLightDarkBar(canvas);
  // The scale was set for the row height of its time; an export at another
  // size or a resized window keeps the bars in proportion to their rows.
  const int rowHeight = CurrentRowHeight();
  // For example, a BarScale of 10 set at a RowHeight of 20, drawn now at a row height of 30, gives
  // 15 pixels per count. A RowHeight of 0 means no scaling has happened yet, and BarScale is used
  // as it is.
  const double pixelsPerCount = RowHeight > 0 ? double(BarScale) * rowHeight / RowHeight : double(BarScale);
  // The roll-over box is read on every draw, which is why its click only repaints.
  for (const TActogramBar& bar : ActogramBars(CircadianData, RollOverCheckBox->isChecked()))
    if (const int height = BarHeight(bar.Count, pixelsPerCount, rowHeight); height > 0)
      DrawBar(canvas, bar.Row, bar.Column, CircadianData.BinsPerDay, height);
}

void TCircadianForm::DrawTestActogram(TChartCanvas& canvas) {
  // Before Test is pressed, nothing is drawn in test mode.
  if (!TestPatternOn) return;
  const TChartAxis& hours = CChart->BottomAxis();
  const TChartAxis& days = CChart->LeftAxis();
  canvas.SetPen(Qt::red);
  canvas.Line(hours.CalcPosValue(24.0), days.CalcPosValue(-0.5), hours.CalcPosValue(24.0),
              days.CalcPosValue(kTestDays + 0.5));
  const int32_t bpd = TestBinsPerDay();
  // Bars of 10 pixels, or the row height if that is smaller.
  const int height = std::min(kTestBarPixels, CurrentRowHeight());
  for (int32_t d = 0; d < CircadianData.Days; ++d)
    for (int32_t j = 0; j < 2 * bpd; ++j) DrawBar(canvas, d, j, bpd, height);
}

void TCircadianForm::CChartAfterDraw(TChartCanvas& canvas) {
  // The line is drawn only after its end has been placed.
  if (!PhaseLineShown) return;
  const TChartAxis& hours = CChart->BottomAxis();
  const TChartAxis& days = CChart->LeftAxis();
  canvas.SetPen(Qt::red);
  // Drawn in bottom-axis coordinates; the top axis, where the end markers sit, has the same range.
  canvas.Line(hours.CalcPosValue(PhaseX1), days.CalcPosValue(PhaseDay1), hours.CalcPosValue(PhaseX2),
              days.CalcPosValue(PhaseDay2));
}

// CalcPosPoint turns a pixel back into an axis value, and the clamp keeps it within 0 to 48.
float TCircadianForm::HourAt(int x) { return ClampHour(float(CChart->BottomAxis().CalcPosPoint(x))); }

// Adding 0.5 before truncating rounds to the nearest row: 3.6 becomes 4, and -0.3 becomes 0.
int32_t TCircadianForm::RowAt(int y) { return ClampRow(int32_t(CChart->LeftAxis().CalcPosPoint(y) + 0.5)); }

float TCircadianForm::ClampHour(float hour) const { return std::clamp(hour, 0.0f, float(kHours)); }

// The lines of the rows shown: 0 at the top to the last day's at the bottom.
int32_t TCircadianForm::ClampRow(int32_t row) const {
  // Maximum() is rows + 0.5, which truncates to rows: 30.5 gives 30.
  return std::clamp(row, 0, std::max(int32_t(CChart->LeftAxis().Maximum()), 0));
}

void TCircadianForm::BeginPhaseLine(float hour, int32_t row) {
  // A locked line cannot be restarted, so Dragging stays 0 and moves and releases are ignored.
  if (LockCheckBox->isChecked()) return;
  // Records the bars under the line so that DropPhaseLineOverOtherBars can tell when they change.
  lineBars_ = ShownBars();
  // The line stays hidden until its end has been placed at least once.
  PhaseLineShown = 0;
  Dragging = 1;
  PhaseX1 = hour;
  PhaseDay1 = row;
  Series1.Clear();
  Series1.AddXY(PhaseX1, PhaseDay1, "", Qt::red);
}

void TCircadianForm::MovePhaseLine(float hour, int32_t row) {
  if (!Dragging) return;
  PhaseLineShown = 1;
  PhaseX2 = hour;
  PhaseDay2 = row;
  Series2.Clear();
  Series2.AddXY(PhaseX2, PhaseDay2);
}

void TCircadianForm::EndPhaseLine() {
  if (!Dragging) return;
  // The box is checked before ShowCircadianResults because that method does nothing while it is
  // unchecked.
  if (ComputePhaseShift()) {
    FreeRunCheckBox->setChecked(true);
    ShowCircadianResults();
  } else {
    PhaseLabel->setText("Sorry! PhaseShift cannot be determined!");
  }
  // The drag ends whether or not a shift was found.
  Dragging = 0;
}

int32_t TCircadianForm::TestBinsPerDay() const {
  // For example, 5-minute bins give kSecondsPerDay / 300 bins. max guards against an index of -1.
  return kSecondsPerDay / (kBinMinutes[size_t(std::max(BinSizeComboBox->currentIndex(), 0))] * 60);
}

TCircadianForm::TShownBars TCircadianForm::ShownBars() const {
  // Data bars are always taken with roll-over on, so toggling the roll-over box never drops the
  // line.
  if (CalculatedMode == 1) return {false, CircadianData.BinsPerDay, ActogramBars(CircadianData, true)};
  // Test bars are compared only by bin size, so changing the bin size in test mode drops the line.
  if (TestPatternOn) return {true, TestBinsPerDay(), {}};
  // With nothing shown, this equals a default lineBars_.
  return {};
}

void TCircadianForm::DropPhaseLineOverOtherBars() {
  TShownBars shown = ShownBars();
  // The same bars are shown, so the line and its results stay.
  if (shown == lineBars_) return;
  lineBars_ = std::move(shown);
  PhaseLineShown = 0;
  Dragging = 0;
  PhaseX1 = PhaseX2 = 0.0f;
  PhaseDay1 = PhaseDay2 = 0;
  TotalShift = FreeRunDays = ShiftPerDay = 0.0f;
  shift_ = {};
  Series1.Clear();
  Series2.Clear();
  DataSG->Clear();
  PhaseLabel->clear();
  CChart->Invalidate();
}

void TCircadianForm::CChartMouseDown(int x, int y) { BeginPhaseLine(HourAt(x), RowAt(y)); }

void TCircadianForm::CChartMouseMove(int x, int y) {
  // Moves only during a drag, which BeginPhaseLine starts unless the line is locked.
  if (Dragging) MovePhaseLine(HourAt(x), RowAt(y));
}

void TCircadianForm::CChartMouseUp() { EndPhaseLine(); }

bool TCircadianForm::CChartKeyDown(int key) {
  // Space works the same as Enter.
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
  const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
  const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
  // Returning false hands other keys back to the chart. When locked, the keys cannot start a line
  // but can still finish one already being dragged.
  if ((!enter && dx == 0 && dy == 0) || (!Dragging && LockCheckBox->isChecked())) return false;
  // One bin a key press across, one day down or up.
  const float step = 24.0f / float(CircadianData.BinsPerDay > 0 ? CircadianData.BinsPerDay : kSecondsPerDay / 300);
  if (Dragging) {
    if (enter)
      EndPhaseLine();
    else
      MovePhaseLine(ClampHour(PhaseX2 + float(dx) * step), ClampRow(PhaseDay2 + dy));
  } else if (enter) {
    // Starts the line at the placed start and shows it at once with zero length, so the arrows
    // then move its end.
    BeginPhaseLine(PhaseX1, PhaseDay1);
    MovePhaseLine(PhaseX1, PhaseDay1);
  } else {
    // Before a line starts the keys place its start.
    PhaseLineShown = 0;
    PhaseX1 = ClampHour(PhaseX1 + float(dx) * step);
    PhaseDay1 = ClampRow(PhaseDay1 + dy);
    Series1.Clear();
    Series1.AddXY(PhaseX1, PhaseDay1, "", Qt::red);
  }
  return true;
}

bool TCircadianForm::ComputePhaseShift() {
  // The leading :: calls the free function rather than this member of the same name; the fields
  // change only on success.
  if (!::ComputePhaseShift({PhaseX1, PhaseX2, PhaseDay1, PhaseDay2}, shift_)) return false;
  TotalShift = shift_.TotalShift;
  FreeRunDays = shift_.FreeRunDays;
  ShiftPerDay = shift_.ShiftPerDay;
  return true;
}

void TCircadianForm::ShowCircadianResults() {
  // With Free Run unchecked, the grid keeps what it holds.
  if (!FreeRunCheckBox->isChecked()) return;
  // The DD or LL choice is read now, not when the line was drawn.
  const TTextTable results = CircadianResults(shift_, DDRadioButton->isChecked(), CircadianData);
  DataSG->Clear();
  // Sizes the grid to the results before filling it.
  DataSG->SetRowCount(results.RowCount());
  DataSG->Fill(results);
}
