// The locomotion window's controls, their ranges, defaults and places.
#include "ir/ui/IRForm.h"

#include "platform/Controls.h"
#include "platform/DateTimePickers.h"
#include "platform/DurationUpDown.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/Timer.h"
#include "platform/UpDown.h"
#include "platform/ZoneDefinitionBox.h"
#include "platform/chart/Chart.h"
#include "platform/plot3d/Plot3D.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// An empty chart with its title and axis titles; the charts' drawing comes
// with the results.
TChart* NewChart(const char* name, const QString& title, const QString& bottom, const QString& left) {
  // The minimum size keeps each chart readable when a splitter or panel squeezes it. The tooltip
  // repeats the title.
  auto* chart = NewControl<TChart>(name);
  chart->Title.Text = QStringList{title};
  chart->BottomAxis().Title = bottom;
  chart->LeftAxis().Title = left;
  chart->setToolTip(title);
  chart->setMinimumSize(160, 120);
  return chart;
}

// The controls side by side, from the left.
QWidget* Row(std::initializer_list<QWidget*> controls, const char* name) {
  // Zero margins let a row line up with its neighbours, and the trailing stretch packs the
  // controls against the left edge.
  auto* row = NewControl<QWidget>(name);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* c : controls) layout->addWidget(c);
  layout->addStretch();
  return row;
}

}  // namespace

// Two rows: the commands, block size, species and group analysis above; the
// mode and the beam options below.
void TIRForm::BuildTopBar(QWidget* bar) {
  // Both rows are plain horizontal layouts stacked in one vertical layout on the given bar.
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* first = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  rows->addLayout(first);
  rows->addLayout(second);

  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  ComputeBitBtn = NewControl<QPushButton>("ComputeBitBtn", "Calculate");
  for (QPushButton* b : {SaveBitBtn, CopyBitBtn, ComputeBitBtn}) first->addWidget(b);
  first->addSpacing(16);

  // The braced values are the limits of the duration control's fields. The hour, minute and second
  // fields are then copied to form members, and ApplyLightDarkLayout and ApplySocialLayout set the
  // minute field through them.
  BlockSize = new TDurationUpDown({"BlockSize", {0, 24, 59, 59}, "Block size", false});
  BlockSizeHourUpDown = BlockSize->Hour;
  BlockSizeMinUpDown = BlockSize->Min;
  BlockSizeSecUpDown = BlockSize->Sec;
  // The block size starts at one hour.
  BlockSizeHourUpDown->SetPosition(1);
  // The label is tied to the hour field, the first one the user edits.
  first->addWidget(LabelFor("Block Size (HH:MM:SS)", BlockSizeHourUpDown));
  first->addWidget(BlockSize);
  first->addSpacing(16);

  // The species buttons get their own panel. Qt radio buttons are exclusive only among siblings,
  // so Mouse/Rat never clears the mode buttons below.
  auto* species = NewControl<QWidget>("SpeciesPanel");
  auto* speciesLayout = new QHBoxLayout(species);
  speciesLayout->setContentsMargins(0, 0, 0, 0);
  MouseRadioButton = NewControl<QRadioButton>("MouseRadioButton", "Mouse");
  RatRadioButton = NewControl<QRadioButton>("RatRadioButton", "Rat");
  MouseRadioButton->setChecked(true);
  speciesLayout->addWidget(MouseRadioButton);
  speciesLayout->addWidget(RatRadioButton);
  first->addWidget(species);
  first->addSpacing(16);
  GroupAnalysis = NewControl<QPushButton>("GroupAnalysis", "Group Analysis");
  first->addWidget(GroupAnalysis);
  first->addStretch();

  // The four mode buttons share ModePanel, so exactly one mode stays checked. Circadian is built
  // but hidden.
  auto* modes = NewControl<QWidget>("ModePanel");
  auto* modeLayout = new QHBoxLayout(modes);
  modeLayout->setContentsMargins(0, 0, 0, 0);
  LocomotionRadioButton = NewControl<QRadioButton>("LocomotionRadioButton", "Locomotion");
  LightDarkRadioButton = NewControl<QRadioButton>("LightDarkRadioButton", "Light-Dark Box");
  SocialRadioButton = NewControl<QRadioButton>("SocialRadioButton", "Social Behavior");
  CircadianRadioButton = NewControl<QRadioButton>("CircadianRadioButton", "Circadian Rhythm");
  LocomotionRadioButton->setChecked(true);
  CircadianRadioButton->setVisible(false);
  for (QRadioButton* r : {LocomotionRadioButton, LightDarkRadioButton, SocialRadioButton, CircadianRadioButton})
    modeLayout->addWidget(r);
  second->addWidget(modes);
  second->addSpacing(24);

  RearCountCheckBox = NewControl<QCheckBox>("RearCountCheckBox", "Rearing");
  RearCountCheckBox->setChecked(true);
  CageTopCheckBox = NewControl<QCheckBox>("CageTopCheckBox", "Metal Top");
  second->addWidget(RearCountCheckBox);
  second->addWidget(CageTopCheckBox);
  second->addSpacing(24);
  // The boxes are named HSCheckBox1 upward and captioned 1 upward from the same i + 1, and each
  // starts checked.
  for (int i = 0; i < 8; ++i) {
    const QByteArray name = "HSCheckBox" + QByteArray::number(i + 1);
    HSCheckBox[size_t(i)] = NewControl<QCheckBox>(name.constData(), QString::number(i + 1));
    HSCheckBox[size_t(i)]->setChecked(true);
    HSCheckBox[size_t(i)]->setToolTip(QString("Top beam %1 counts for rearing").arg(i + 1));
  }
  // The "Use Top Sensor" label is tied to the first box; the loop below then adds every box in the
  // array.
  second->addWidget(LabelFor("Use Top Sensor: ", HSCheckBox[0]));
  for (QCheckBox* box : HSCheckBox) second->addWidget(box);
  second->addStretch();
}

QWidget* TIRForm::BuildLeftPanel() {
  auto* panel = NewControl<QWidget>("LeftPanel");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 4, 0);
  layout->setSpacing(4);

  // The grid has two columns and ten rows, with the first row and column fixed as headings.
  FileInfoSG = NewControl<TStringGrid>("FileInfoSG");
  FileInfoSG->SetColCount(2);
  FileInfoSG->SetRowCount(10);
  FileInfoSG->SetFixedRows(1);
  FileInfoSG->SetFixedCols(1);
  FileInfoSG->SetColWidth(0, 130);
  FileInfoSG->SetColWidth(1, 130);
  FileInfoSG->SetDefaultRowHeight(18);
  FileInfoSG->setToolTip("Information on the recording file");
  // Scroll bars are off and the size is fixed at 2 × 130 + 4 = 264 by 10 × 18 + 4 = 184 pixels, so
  // all ten rows of 18 pixels show at once.
  FileInfoSG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FileInfoSG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FileInfoSG->setFixedSize(2 * 130 + 4, 10 * 18 + 4);
  layout->addWidget(FileInfoSG);
  Label25 = NewControl<QLabel>("Label25");
  Label25->setToolTip("Version of the recording file");
  layout->addWidget(Label25);

  // Row 0 holds the start and row 1 the end; the columns are label, date and time.
  auto* times = new QGridLayout;
  StartDatePicker = NewDatePicker("StartDatePicker", "Start date");
  StartTimePicker = NewTimePicker("StartTimePicker", "Start time");
  EndDatePicker = NewDatePicker("EndDatePicker", "End date");
  EndTimePicker = NewTimePicker("EndTimePicker", "End time");
  times->addWidget(LabelFor("Start", StartDatePicker), 0, 0);
  times->addWidget(StartDatePicker, 0, 1);
  times->addWidget(StartTimePicker, 0, 2);
  times->addWidget(LabelFor("End", EndDatePicker), 1, 0);
  times->addWidget(EndDatePicker, 1, 1);
  times->addWidget(EndTimePicker, 1, 2);
  layout->addLayout(times);

  auto* ranges = NewControl<QGroupBox>("RangeGroupBox", "Analysis Period");
  auto* grid = new QGridLayout(ranges);
  // The heads take row 0, so the three duration rows start at row 1.
  grid->addWidget(TDurationUpDown::NewHeads(true), 0, 1);
  Data = new TDurationUpDown({"Data", {INT16_MAX, 23, 59, 59}, "Data length"});
  Delay = new TDurationUpDown({"Delay", {INT16_MAX, 59, 59, 59}, "Analysis start"});
  Analysis = new TDurationUpDown({"Analysis", {INT16_MAX, 24, 59, 59}, "Analysis length"});
  const std::pair<const char*, TDurationUpDown*> rows[] = {{"Data", Data}, {"Start", Delay}, {"Length", Analysis}};
  // Each row's label is tied to that row's day field, the leftmost one.
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(LabelFor(rows[r].first, rows[r].second->Day), r + 1, 0);
    grid->addWidget(rows[r].second, r + 1, 1);
  }
  // NameFields hands each control's day, hour, minute and second fields back into the form's
  // members.
  Data->NameFields(DataDayUpDown, DataHourUpDown, DataMinUpDown, DataSecUpDown);
  Delay->NameFields(DelayDayUpDown, DelayHourUpDown, DelayMinUpDown, DelaySecUpDown);
  Analysis->NameFields(AnalysisDayUpDown, AnalysisHourUpDown, AnalysisMinUpDown, AnalysisSecUpDown);
  // Data is disabled, so the user can see the data length but not edit it.
  Data->setEnabled(false);
  layout->addWidget(ranges);

  // The zone box supplies RegionColsUpDown and RegionRowsUpDown, which the mode layouts later set.
  RegionDefinitionGroupBox = NewZoneDefinitionBox(RegionColsUpDown, RegionRowsUpDown);
  layout->addWidget(RegionDefinitionGroupBox);

  EntryRecordLabel = NewControl<QLabel>("EntryRecordLabel");
  EntryToBoxLabel = NewControl<QLabel>("EntryToBoxLabel");
  EntryRecordLabel->setVisible(false);
  EntryToBoxLabel->setVisible(false);
  layout->addWidget(EntryRecordLabel);
  layout->addWidget(EntryToBoxLabel);
  layout->addStretch();
  // On a small screen the panel scrolls rather than squeezing its controls.
  auto* scroll = NewControl<QScrollArea>("LeftScrollBox");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(panel);
  scroll->setWidgetResizable(true);
  // The fixed width is the panel's preferred width plus a vertical scroll bar's width, so the bar
  // can appear without covering controls. Horizontal scrolling is off.
  scroll->setFixedWidth(panel->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
  return scroll;
}

QWidget* TIRForm::BuildDataSummaryPage() {
  DataSummaryTabSheet = NewControl<QWidget>("DataSummaryTabSheet");
  auto* layout = new QVBoxLayout(DataSummaryTabSheet);
  ConciseSummaryRadioButton = NewControl<QRadioButton>("ConciseSummaryRadioButton", "Summary");
  CompleteSummaryRadioButton = NewControl<QRadioButton>("CompleteSummaryRadioButton", "Complete Data");
  LightDarkBoxSummaryRadioButton =
      NewControl<QRadioButton>("LightDarkBoxSummaryRadioButton", "Light Dark Box Summary");
  ConciseSummaryRadioButton->setChecked(true);
  // The light-dark summary choice is hidden at first.
  LightDarkBoxSummaryRadioButton->setVisible(false);
  QWidget* choice = Row({ConciseSummaryRadioButton, CompleteSummaryRadioButton, LightDarkBoxSummaryRadioButton},
                        "SummaryChoicePanel");
  layout->addWidget(choice);

  // The splitter puts the results grid on the left and the light-dark panel on the right. That
  // panel is hidden at first, and SetLightDarkMode shows it.
  auto* split = new QSplitter(Qt::Horizontal);
  DataSG = NewControl<TResultGrid>("DataSG");
  DataSG->setToolTip("Results of the analysis");
  split->addWidget(DataSG);
  LightDarkChartPanel = NewControl<QWidget>("LightDarkChartPanel");
  auto* panel = new QHBoxLayout(LightDarkChartPanel);
  panel->setContentsMargins(0, 0, 0, 0);
  auto* charts = new QVBoxLayout;
  charts->setContentsMargins(0, 0, 0, 0);
  charts->setSpacing(0);
  LightDarkEntryChart =
      NewChart("LightDarkEntryChart", "Number of Entries into Light/Dark Box", "Time Block", "Number of Entry");
  LightDarkTimeChart =
      NewChart("LightDarkTimeChart", "Time Spent in Light/Dark Box", "Time Block", "Time (minutes)");
  // The options column sits left of the chart column, and stretch factor 1 gives the charts all
  // remaining width.
  panel->addWidget(BuildLightDarkOptions());
  charts->addWidget(LightDarkEntryChart);
  charts->addWidget(LightDarkTimeChart);
  panel->addLayout(charts, 1);
  LightDarkChartPanel->setVisible(false);
  split->addWidget(LightDarkChartPanel);
  layout->addWidget(split, 1);
  return DataSummaryTabSheet;
}

QWidget* TIRForm::BuildTravelPatternPage() {
  TravelPatternTabSheet = NewControl<QWidget>("TravelPatternTabSheet");
  auto* layout = new QVBoxLayout(TravelPatternTabSheet);
  TravelPageControl = NewControl<QTabWidget>("TravelPageControl");

  auto* page2D = NewControl<QWidget>("Travel2DTabSheet");
  auto* layout2D = new QHBoxLayout(page2D);
  TravelChartPanel = NewControl<QWidget>("TravelChartPanel");
  auto* cage = new QVBoxLayout(TravelChartPanel);
  CageChart = NewChart("CageChart", "Travel Pattern", "Centimeters", "Centimeters");
  CageChart->Legend.Visible = false;
  // The replay scroll bar starts with the single position 0. It must exist before
  // BuildReplayControls puts it in its grid.
  RecordScrollBar = NewControl<QScrollBar>("RecordScrollBar", Qt::Horizontal);
  RecordScrollBar->setRange(0, 0);
  RecordScrollBar->setPageStep(0);
  RecordScrollBar->setToolTip("Replay position");
  // BuildCageArea adds CageChart, so CageChart has to be created above first.
  cage->addWidget(BuildCageArea(), 1);
  cage->addWidget(BuildReplayControls());
  layout2D->addWidget(TravelChartPanel, 1);
  auto* rangeBox = NewControl<QGroupBox>("TimeRangeGroupBox", "Time Range");
  auto* rangeLayout = new QVBoxLayout(rangeBox);
  TraceTimeRangeListBox = NewControl<QListWidget>("TraceTimeRangeListBox");
  // The range list starts disabled. The Margin handler checks this state before it redraws the 3-D
  // plot.
  TraceTimeRangeListBox->setEnabled(false);
  TraceTimeRangeListBox->setToolTip("Time range of the trace, the replay and the 3-D plot");
  rangeLayout->addWidget(TraceTimeRangeListBox);
  rangeLayout->addWidget(BuildTraceOptions());
  rangeLayout->addWidget(BuildCageOptions());
  rangeBox->setFixedWidth(200);
  layout2D->addWidget(rangeBox);
  TravelPageControl->addTab(page2D, "2D Travel Pattern");

  auto* page3D = NewControl<QWidget>("Grid3DTabSheet");
  auto* layout3D = new QVBoxLayout(page3D);
  Plot3D = NewControl<TPlot3D>("Plot3D");
  Plot3D->setToolTip("Time spent in each cell of the cage");
  layout3D->addWidget(Plot3D, 1);
  layout3D->addWidget(BuildPlotColors());
  TravelPageControl->addTab(page3D, "3D Grid Time Distribution");

  // setTabVisible hides the 3D Bar tab but keeps it and its index in the tab widget.
  Tab3DBar = NewControl<QWidget>("Tab3DBar");
  const int bar = TravelPageControl->addTab(Tab3DBar, "3D Bar");
  TravelPageControl->setTabVisible(bar, false);
  layout->addWidget(TravelPageControl);
  return TravelPatternTabSheet;
}

// Below the cage: the scroll bar with the clock of the replay position, and
// the replay buttons.
QWidget* TIRForm::BuildReplayControls() {
  PlayBitBtn = NewControl<QPushButton>("PlayBitBtn", "Play");
  FF2XBitBtn = NewControl<QPushButton>("FF2XBitBtn", "2 X FF");
  FFBitBtn = NewControl<QPushButton>("FFBitBtn", "10 X FF");
  RewindBitBtn = NewControl<QPushButton>("RewindBitBtn", "Rewind");
  PauseBitBtn = NewControl<QPushButton>("PauseBitBtn", "Pause");
  StopBitBtn = NewControl<QPushButton>("StopBitBtn", "Stop");
  ClearBitBtn = NewControl<QPushButton>("ClearBitBtn", "Clear");
  PlayTimeStaticText = NewControl<QLabel>("PlayTimeStaticText", "Time");
  PlayTimeStaticText->setToolTip("Date and time of the replay position");
  // The minimum width fits a full date and time in the current font, so the clock text does not
  // push the layout as it changes.
  PlayTimeStaticText->setMinimumWidth(PlayTimeStaticText->fontMetrics().horizontalAdvance("0000-00-00 00:00:00 "));
  auto* panel = NewControl<QWidget>("ReplayPanel");
  auto* layout = new QGridLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  // The scroll bar and clock share row 0, and the button row spans both columns of row 1.
  layout->addWidget(RecordScrollBar, 0, 0);
  layout->addWidget(PlayTimeStaticText, 0, 1);
  layout->addWidget(Row({PlayBitBtn, FF2XBitBtn, FFBitBtn, RewindBitBtn, PauseBitBtn, StopBitBtn, ClearBitBtn},
                        "ReplayButtonPanel"),
                    1, 0, 1, 2);
  // The timer takes 25 as its interval and calls PlayTimerTimer on each tick.
  PlayTimer = new TTimer(this, 25, [this] { PlayTimerTimer(); });
  PlayTimer->setObjectName("PlayTimer");
  return panel;
}

// How the trace and the replay are drawn, and which beams are shown.
QWidget* TIRForm::BuildCageOptions() {
  auto* box = NewControl<QGroupBox>("CageOptionsGroupBox", "Drawing");
  auto* layout = new QVBoxLayout(box);
  TraceWidthUpDown = NewUpDown("TraceWidthUpDown", 1, 6, 3);
  RawDataRadioButton = NewControl<QRadioButton>("RawDataRadioButton", "Raw Data");
  AverageCorrectionRadioButton = NewControl<QRadioButton>("AverageCorrectionRadioButton", "Average Correction");
  // Raw Data and Average Correction share the box, so they are exclusive, with Average Correction
  // as the default. The bottom sensors are shown and the top sensors are not.
  AverageCorrectionRadioButton->setChecked(true);
  ShowSensorCheckBox = NewControl<QCheckBox>("ShowSensorCheckBox", "Show Bottom Sensors");
  ShowSensorCheckBox->setChecked(true);
  TopSensorCheckBox = NewControl<QCheckBox>("TopSensorCheckBox", "Show Top Sensors");
  layout->addWidget(LabelFor("Trace Width", TraceWidthUpDown));
  layout->addWidget(TraceWidthUpDown);
  for (QWidget* w : std::initializer_list<QWidget*>{RawDataRadioButton, AverageCorrectionRadioButton,
                                                    ShowSensorCheckBox, TopSensorCheckBox})
    layout->addWidget(w);
  return box;
}

QWidget* TIRForm::BuildPlotPage() {
  ResultChartTabSheet = NewControl<QWidget>("ResultChartTabSheet");
  auto* layout = new QHBoxLayout(ResultChartTabSheet);
  auto* charts = new QVBoxLayout;
  // The activity chart sits above the travel chart. ResultChartTabSheetResize fixes the activity
  // chart at half the page height.
  ActChart = NewChart("ActChart", "Activities ", "Time", "Activity/Rear Counts");
  TravelChart = NewChart("TravelChart", "Travel Distance", "Time", "Travel Distance (cm)");
  charts->addWidget(ActChart);
  charts->addWidget(TravelChart);
  layout->addLayout(charts, 1);
  auto* zoneBox = NewControl<QGroupBox>("ZoneSelectionGroupBox", "Zone Selection");
  auto* zoneLayout = new QVBoxLayout(zoneBox);
  // The current cell of this grid picks the zone, through ChartSectionOf, when Single Zone is
  // checked.
  ActRegionSG = NewControl<TStringGrid>("ActRegionSG");
  ActRegionSG->setToolTip("Zone shown in the charts");
  ActRegionSG->setFixedSize(180, 130);
  zoneLayout->addWidget(ActRegionSG);
  zoneLayout->addWidget(BuildZoneChoice());
  zoneLayout->addStretch();
  layout->addWidget(zoneBox);
  layout->addWidget(BuildChartOptions());
  return ResultChartTabSheet;
}

QWidget* TIRForm::BuildHiddenGridsPage() {
  // The tab is hidden, but its three grids hold the tables that the charts, the workbook and the
  // light-dark plots read back.
  TabSheet2 = NewControl<QWidget>("TabSheet2");
  auto* layout = new QVBoxLayout(TabSheet2);
  CompleteDataSG = NewControl<TResultGrid>("CompleteDataSG");
  LightDarkDataSG = NewControl<TResultGrid>("LightDarkDataSG");
  ConciseDataSG = NewControl<TResultGrid>("ConciseDataSG");
  CompleteDataSG->setToolTip("Complete summary");
  LightDarkDataSG->setToolTip("Light-dark box summary");
  ConciseDataSG->setToolTip("Concise summary");
  for (TResultGrid* g : {CompleteDataSG, LightDarkDataSG, ConciseDataSG}) layout->addWidget(g);

  SpeedoptionPanel = NewControl<QWidget>("SpeedoptionPanel");
  auto* speed = new QGridLayout(SpeedoptionPanel);
  SpeedThresholdUpDown = NewUpDown("SpeedThresholdUpDown", 5, 200, 5, 5);
  SmoothUpDown = NewUpDown("SmoothUpDown", 0, 5, 2);
  speed->addWidget(LabelFor("Speed Threshold (mm/sec)", SpeedThresholdUpDown), 0, 0);
  speed->addWidget(SpeedThresholdUpDown, 0, 1);
  speed->addWidget(LabelFor("Average Correction", SmoothUpDown), 1, 0);
  speed->addWidget(SmoothUpDown, 1, 1);
  // The speed and smoothing settings exist but their panel is hidden.
  SpeedoptionPanel->setVisible(false);
  layout->addWidget(SpeedoptionPanel);
  return TabSheet2;
}

QWidget* TIRForm::BuildRawDataListPage() {
  RawDataListTabSheet = NewControl<QWidget>("RawDataListTabSheet");
  auto* layout = new QVBoxLayout(RawDataListTabSheet);
  SaveListBitBtn = NewControl<QPushButton>("SaveListBitBtn", "Save List");
  ListBitBtn = NewControl<QPushButton>("ListBitBtn", "Copy List");
  QWidget* buttons = Row({SaveListBitBtn, ListBitBtn}, "ListButtonPanel");
  layout->addWidget(buttons);
  ListSG = NewControl<TResultGrid>("ListSG");
  // ReportEmptyDataList treats an empty cell (0, 1) of this grid as an empty list.
  ListSG->SetColCount(8);
  ListSG->SetRowCount(2401);
  ListSG->setToolTip("Positions of the first records");
  layout->addWidget(ListSG, 1);
  return RawDataListTabSheet;
}

QWidget* TIRForm::BuildPages() {
  // The pages are built in tab order. Each builder creates members that later code dereferences,
  // for example the charts that ConnectChartHandlers wires.
  PageControl = NewControl<QTabWidget>("PageControl");
  PageControl->addTab(BuildDataSummaryPage(), "Data Summary");
  PageControl->addTab(BuildTravelPatternPage(), "Travel Pattern");
  PageControl->addTab(BuildPlotPage(), "Plot");
  const int hidden = PageControl->addTab(BuildHiddenGridsPage(), "TabSheet2");
  PageControl->addTab(BuildRawDataListPage(), "Raw Data List");
  // The hidden tab is hidden by the index it got when added, so the Raw Data List tab keeps its
  // place after it.
  PageControl->setTabVisible(hidden, false);
  return PageControl;
}
