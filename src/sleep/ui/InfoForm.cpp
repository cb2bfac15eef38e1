// The score data window's controls, their ranges, defaults and places, and
// the handlers they run.
#include "sleep/ui/InfoForm.h"

#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/DateTimePickers.h"
#include "platform/DurationUpDown.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartSaveItem.h"
#include "sleep/ui/AnalysisSpans.h"

#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <functional>

TInfoForm* InfoForm = nullptr;

namespace {

void AddItem(QMenu* menu, const QString& text, std::function<void()> action) {
  QAction* item = menu->addAction(text);
  // An empty action gives a visible but disabled item.
  if (!action) {
    // The item does nothing: shown, but greyed.
    item->setEnabled(false);
    return;
  }
  // The menu is the connection's context object, so Qt drops the connection together with the
  // menu. The action runs through TApplication::Guard, like the form's other handlers.
  QObject::connect(item, &QAction::triggered, menu, [action = std::move(action)] { TApplication::Guard(action); });
}

void SetUpChart(TChart& chart, const char* title) {
  chart.Title.Text = {title};
  chart.Legend.Visible = false;
  TChartAxis& values = chart.LeftAxis();
  values.SetAutomatic(false);
  // The range runs past 0 and 100 on both sides, so points at those values sit inside the frame,
  // with grid lines every 20.
  values.SetMinMax(-5, 105);
  values.SetIncrement(20);
  values.Title = title;
  TChartAxis& blocks = chart.BottomAxis();
  blocks.SetAutomatic(false);
  // The block axis runs from 0 to 25 in steps of 1 with text labels, supplied by the
  // OnGetAxisLabel handlers set in BuildGraphPanel.
  blocks.SetMinMax(0, 25);
  blocks.SetIncrement(1);
  blocks.LabelStyle = TAxisLabelStyle::Text;
  chart.setToolTip(QString(title) + " per block");
  chart.setMinimumHeight(120);
}

void SetUpSeries(TLineSeries& series, const char* title, const QColor& colour, TPointerStyle style) {
  series.Title = title;
  series.SetSeriesColor(colour);
  series.Pointer.Style = style;
}

}  // namespace

TInfoForm::TInfoForm(TSleepSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "InfoForm", "Score Data", {1060, 546}),
      Session(session) {
  SetUpSeries(Series1, "Wake", Qt::red, TPointerStyle::Circle);
  SetUpSeries(Series2, "ActiveWake", QColor(0, 128, 0), TPointerStyle::Triangle);
  SetUpSeries(Series3, "QuietWake", QColor(128, 0, 128), TPointerStyle::DownTriangle);
  SetUpSeries(Series5, "Sleep", Qt::blue, TPointerStyle::Circle);
  // ActiveWake and QuietWake go onto the wake chart but start hidden; only Wake and Sleep show.
  Series2.SetActive(false);
  Series3.SetActive(false);
  // These lists must be filled before BuildResultsPage runs, since its graph panel adds WakeSeries
  // to the wake chart.
  WakeSeries = {&Series1, &Series2, &Series3};
  SleepSeries = {&Series5};
  // The three results start with a list for each state read, all empty.
  for (TResult* result : {&Subject.FirstResult, &Subject.SecondResult, &Subject.ThirdResult})
    result->States.resize(3);

  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->addWidget(BuildToolBar());
  PageControl = NewControl<QTabWidget>("PageControl");
  PageControl->addTab(BuildGeneralPage(), "General Information");
  PageControl->addTab(BuildResultsPage(), "Results");
  root->addWidget(PageControl, 1);
  // Menus come after the pages because the sleep-chart save item takes SChart, which
  // BuildGraphPanel creates.
  BuildMenus();
  subscription_ = Session.OnNews([this](TSleepNews news) {
    // Only a newly opened recording refreshes the times; score changes, epoch moves and closing
    // leave them as shown.
    if (news == TSleepNews::Opened) ShowRecordingTimes();
  });
}

QWidget* TInfoForm::BuildToolBar() {
  auto* bar = NewControl<QWidget>("ToolPanel");
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 0, 0, 0);
  FileOpenBitBtn = NewControl<QPushButton>("FileOpenBitBtn", "Open");
  CloseBitBtn = NewControl<QPushButton>("CloseBitBtn", "Close");
  FileSaveBitBtn = NewControl<QPushButton>("FileSaveBitBtn", "Save");
  BitBtn1 = NewControl<QPushButton>("BitBtn1", "Copy");
  // The window opens nothing of its own: the recording comes from the sleep score window.
  FileOpenBitBtn->setEnabled(false);
  for (QPushButton* button : {FileOpenBitBtn, CloseBitBtn, FileSaveBitBtn, BitBtn1}) row->addWidget(button);
  row->addStretch();
  // Close hides the window; the recording stays loaded in the session.
  OnClick(CloseBitBtn, [this] { HideForm(); });
  OnClick(FileSaveBitBtn, [this] { FileSaveBitBtnClick(); });
  OnClick(BitBtn1, [this] { BitBtn1Click(); });
  return bar;
}

QWidget* TInfoForm::BuildGeneralPage() {
  auto* page = NewControl<QWidget>("GeneralTabSheet");
  FileInfoSG = NewControl<TStringGrid>("FileInfoSG");
  FileInfoSG->SetColCount(2);
  FileInfoSG->SetRowCount(20);
  FileInfoSG->SetColWidth(1, 200);
  Memo = NewControl<QPlainTextEdit>("Memo");
  ScoreListSG = NewControl<TResultGrid>("ScoreListSG");
  ScoreListSG->SetColCount(20);
  ScoreListSG->SetRowCount(250);
  // The first two rows stay fixed as headings while the list scrolls.
  ScoreListSG->SetFixedRows(2);
  ScoreListSG->SetRangeSelect(true);

  auto* grid = new QGridLayout(page);
  grid->addWidget(LabelFor("File Information", FileInfoSG), 0, 0);
  grid->addWidget(FileInfoSG, 1, 0);
  grid->addWidget(LabelFor("Experimental Note", Memo), 2, 0);
  grid->addWidget(Memo, 3, 0);
  grid->addWidget(LabelFor("Score List", ScoreListSG), 0, 1);
  // The score list spans rows 1 to 3 beside both the file information and the note, and its column
  // takes the spare width.
  grid->addWidget(ScoreListSG, 1, 1, 3, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

QWidget* TInfoForm::BuildResultsPage() {
  auto* page = NewControl<QWidget>("ResultsTabSheet");
  auto* left = new QVBoxLayout;

  ResultToolPanel = NewControl<QWidget>("ResultToolPanel");
  auto* tools = new QHBoxLayout(ResultToolPanel);
  tools->setContentsMargins(0, 0, 0, 0);
  MinuteRadioButton = NewControl<QRadioButton>("MinuteRadioButton", "Minutes");
  PercentRadioButton = NewControl<QRadioButton>("PercentRadioButton", "Percent of time");
  PercentRadioButton->setChecked(true);
  BlockSizeUpDown = NewUpDown("BlockSizeUpDown", 5, 1440, 60, 5);
  for (QWidget* w : {static_cast<QWidget*>(MinuteRadioButton), static_cast<QWidget*>(PercentRadioButton)})
    tools->addWidget(w);
  tools->addSpacing(12);
  tools->addWidget(LabelFor("Summary Block  Size (min) ", BlockSizeUpDown));
  tools->addWidget(BlockSizeUpDown);
  tools->addStretch();
  ResultToolPanel->setEnabled(false);
  left->addWidget(ResultToolPanel);
  left->addWidget(BuildRangePanel());

  ResultsSG = NewControl<TResultGrid>("ResultsSG");
  ResultsSG->SetColCount(8);
  ResultsSG->SetRowCount(100);
  ResultsSG->SetRangeSelect(true);
  left->addWidget(LabelFor("Summary", ResultsSG));
  left->addWidget(ResultsSG, 1);

  auto* row = new QHBoxLayout(page);
  row->addLayout(left, 0);
  row->addWidget(BuildGraphPanel(), 1);
  return page;
}

QWidget* TInfoForm::BuildRangePanel() {
  RangePanel = NewControl<QGroupBox>("RangePanel", "   Recording Time and Analysis Range ");
  auto* grid = new QGridLayout(RangePanel);
  CheckRangeButton = NewControl<QPushButton>("CheckRangeButton", "Check Range");
  OnClick(CheckRangeButton, [this] { CheckRangeButtonClick(); });
  grid->addWidget(CheckRangeButton, 0, 0);

  RecordingStartDateLabel = NewControl<QLabel>("RecordingStartDateLabel", "Recording Start Date");
  RecordingStartTimeLabel = NewControl<QLabel>("RecordingStartTimeLabel", "Recording Start Time");
  RecordingEndDateLabel = NewControl<QLabel>("RecordingEndDateLabel", "Recording End Date");
  RecordingEndTimeLabel = NewControl<QLabel>("RecordingEndTimeLabel", "Recording End Time");
  grid->addWidget(RecordingStartDateLabel, 1, 0, 1, 3);
  grid->addWidget(RecordingStartTimeLabel, 1, 3, 1, 3);
  grid->addWidget(RecordingEndDateLabel, 2, 0, 1, 3);
  grid->addWidget(RecordingEndTimeLabel, 2, 3, 1, 3);
  auto* note = NewControl<QLabel>(
      "NoteLabel", "Difference between Recording and Analysis start times must be multiples of 10 seconds");
  note->setWordWrap(true);
  grid->addWidget(note, 3, 0, 1, 6);

  StartDatePicker = NewDatePicker("StartDatePicker", "Start date");
  StartTimePicker = NewTimePicker("StartTimePicker", "Start time");
  EndDatePicker = NewDatePicker("EndDatePicker", "End date");
  EndTimePicker = NewTimePicker("EndTimePicker", "End time");
  // With keyboard tracking off, timeChanged fires once an edit is finished rather than on every
  // keystroke, so SetScoreRange runs once per entered time.
  StartTimePicker->setKeyboardTracking(false);
  grid->addWidget(LabelFor("Start", StartDatePicker), 4, 0);
  grid->addWidget(StartDatePicker, 4, 1, 1, 2);
  grid->addWidget(StartTimePicker, 4, 3, 1, 2);
  grid->addWidget(LabelFor("End", EndDatePicker), 5, 0);
  grid->addWidget(EndDatePicker, 5, 1, 1, 2);
  grid->addWidget(EndTimePicker, 5, 3, 1, 2);
  // Only the user's changes count: the window sets the pickers with its signals blocked.
  connect(StartTimePicker, &QTimeEdit::timeChanged, this, [this] { TApplication::Guard([this] { SetScoreRange(); }); });

  // Column headings for the three spans below, over the same four grid columns.
  grid->addWidget(TDurationUpDown::NewHeads(true, {"DD", "HH", "MM", "SS"}), 6, 1, 1, 4);
  // The recording span is disabled further down: it shows a length and cannot be edited.
  RecordingSpan = NewTypedSpan("R", {0, 0, 0, 0}, "Recording length");
  DelaySpan = NewTypedSpan("Delay", {100, 59, 59, 59}, "Analysis delay");
  AnalysisSpan = NewTypedSpan("Analysis", {100, 24, 59, 59}, "Analysis length");
  // Analysis length starts at 600 s, that is 0 d 0 h 10 m 0 s.
  AnalysisSpan->SetSeconds(10 * 60);
  RecordingSpan->NameFields(RDayUpDown, RHourUpDown, RMinUpDown, RSecUpDown);
  DelaySpan->NameFields(DelayDayUpDown, DelayHourUpDown, DelayMinUpDown, DelaySecUpDown);
  AnalysisSpan->NameFields(AnalysisDayUpDown, AnalysisHourUpDown, AnalysisMinUpDown, AnalysisSecUpDown);
  const std::pair<const char*, TDurationUpDown*> rows[] = {
      {"Recording Length", RecordingSpan}, {"Analysis Delay", DelaySpan}, {"Analysis Length", AnalysisSpan}};
  for (int r = 0; r < 3; ++r) {
    auto [caption, span] = rows[r];
    // The spans take rows 7 to 9, each caption tied to the span's day field.
    grid->addWidget(LabelFor(caption, span->Day), r + 7, 0);
    grid->addWidget(span, r + 7, 1, 1, 4);
  }
  // Each change of the range is checked at once, without asking for a report.
  for (TDurationUpDown* range : {DelaySpan, AnalysisSpan}) range->OnChange([this] { CheckAnalysisRange(false); });
  RecordingSpan->setEnabled(false);
  return RangePanel;
}

QWidget* TInfoForm::BuildGraphPanel() {
  auto* side = new QWidget;
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  GraphPanel = NewControl<QWidget>("GraphPanel");
  auto* charts = new QVBoxLayout(GraphPanel);
  charts->setContentsMargins(0, 0, 0, 0);
  // GraphPanelResize subtracts this 2-pixel spacing. For example, a 402 px panel gives the wake
  // chart (402 − 2) / 2 = 200 px, and the sleep chart, with stretch 1, takes the other 200.
  charts->setSpacing(2);
  WChart = NewControl<TChart>("WChart");
  SChart = NewControl<TChart>("SChart");
  SetUpChart(*WChart, "Wake");
  SetUpChart(*SChart, "Sleep");
  for (TChartSeries* series : WakeSeries) WChart->AddSeries(series);
  SChart->AddSeries(&Series5);
  WChart->OnGetAxisLabel = [this](TChart&, TChartAxis& axis, TChartSeries*, int index, QString& label) {
    WChartGetAxisLabel(axis, index, label);
  };
  SChart->OnGetAxisLabel = [this](TChart&, TChartAxis& axis, TChartSeries*, int index, QString& label) {
    SChartGetAxisLabel(axis, index, label);
  };
  WChart->OnDblClick = [this](TChart&) { WChartDblClick(); };
  SChart->OnDblClick = [this](TChart&) { SChartDblClick(); };
  charts->addWidget(WChart);
  // The wake chart's height is fixed on every resize; the sleep chart takes what remains.
  charts->addWidget(SChart, 1);
  column->addWidget(GraphPanel, 1);
  // Resizing the panel recomputes the wake chart's fixed height.
  OnEvent(GraphPanel, QEvent::Resize, [this] { GraphPanelResize(); });

  auto* ticks = NewControl<QGroupBox>("TickLabelPanel", "          X-axis Tick Label");
  BlockRadioButton = NewControl<QRadioButton>("BlockRadioButton", "Block");
  RealTimeRadioButton = NewControl<QRadioButton>("RealTimeRadioButton", "Real Time");
  ElapseTimeRadioButton = NewControl<QRadioButton>("ElapseTimeRadioButton", "Elapse Time");
  // Real time starts as the tick label choice.
  RealTimeRadioButton->setChecked(true);
  auto* tickRow = new QHBoxLayout(ticks);
  for (QRadioButton* radio : {BlockRadioButton, RealTimeRadioButton, ElapseTimeRadioButton}) tickRow->addWidget(radio);
  tickRow->addStretch();
  OnMouseUp(BlockRadioButton, [this] { BlockRadioButtonMouseUp(); });
  OnMouseUp(RealTimeRadioButton, [this] { RealTimeRadioButtonMouseUp(); });
  OnMouseUp(ElapseTimeRadioButton, [this] { ElapseTimeRadioButtonMouseUp(); });
  column->addWidget(ticks);
  return side;
}

void TInfoForm::BuildMenus() {
  // Both menus are parented to the form, which owns them.
  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  AddItem(CopyPopupMenu, "Copy Experimental Notes  to Clipboard", [this] { CopyExperimentalNotestoClipboard1Click(); });
  AddItem(CopyPopupMenu, "Copy Results to Clipboard", [this] { CopyResultstoClipboard1Click(); });
  AddItem(CopyPopupMenu, "Copy Score List to Clipboard", [this] { CopyScoreListtoClipboard1Click(); });
  for (const char* chart : {"Copy Segment Chart to Clipboard", "Copy Page Chart to Clipboard",
                            "Copy Wake Chart to Clipboard", "Copy Sleep Chart to Clipboard"})
    AddItem(CopyPopupMenu, chart, {});

  SavePopupMenu = NewControl<QMenu>("SavePopupMenu", this);
  AddItem(SavePopupMenu, "Save Experimental Notes", [this] { CopyExperimentalNotestoClipboard1Click(); });
  AddItem(SavePopupMenu, "Save Results To Excel File", {});
  AddItem(SavePopupMenu, "Save Wake Chart to Windows Metafile", {});
  // The sleep score window is created after this one: its chart is looked up
  // when the menu opens.
  const auto sleepChart = [this] { return SleepScoreChart; };
  AddChartSaveItem(SavePopupMenu, "Save Segment Chart to Windows Metafile", sleepChart,
                   [this] { SaveSegmentChartClick(); });
  AddChartSaveItem(SavePopupMenu, "Save Page Chart to Windows Metafile", sleepChart, [this] { SavePageChart1Click(); });
  // The sleep chart already exists here, so it is passed directly rather than looked up when the
  // menu opens.
  AddChartSaveItem(SavePopupMenu, "Save Sleep Chart  to Windows  Metafile", SChart,
                   [this] { SleepChartMenuItemClick(); });
}

// popup takes global coordinates, so the menu opens at screen point (200, 100), not beside the
// button.
void TInfoForm::BitBtn1Click() { CopyPopupMenu->popup(QPoint(200, 100)); }

void TInfoForm::FileSaveBitBtnClick() { SavePopupMenu->popup(QPoint(200, 100)); }

// The button asks for a report, unlike the silent check run on every span change.
void TInfoForm::CheckRangeButtonClick() { CheckAnalysisRange(true); }

// The wake chart takes the upper half of the panel, the sleep chart the rest.
void TInfoForm::GraphPanelResize() { WChart->setFixedHeight((GraphPanel->height() - 2) / 2); }
