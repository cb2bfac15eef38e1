// The group window's result pages: the summary and list tables, the two
// group charts, the copy menu, the workbook and the chart configuration.
#include "group/ui/SummaryForm.h"

#include "group/charts/GroupChartData.h"
#include "group/tables/GroupTables.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// One colour per treatment group, distinct on white.
const QColor kGroupColours[12] = {Qt::red,           Qt::blue,           QColor(0, 128, 0), QColor(255, 128, 0),
                                  Qt::magenta,       QColor(0, 160, 160), Qt::black,        QColor(128, 64, 0),
                                  QColor(128, 0, 128), Qt::gray,          QColor(0, 0, 128), QColor(128, 128, 0)};

// Every result grid has 25 columns, with the row count set by the caller: 500 for the summary and
// 5000 for the statistics list. Range selection gives the copy menu's "Selected ... Region" items
// a block to work on.
TResultGrid* NewResultGrid(const char* name, int rows, const QString& holds) {
  auto* grid = NewControl<TResultGrid>(name);
  grid->SetColCount(25);
  grid->SetRowCount(rows);
  grid->SetDefaultColWidth(70);
  grid->SetColWidth(1, 96);  // the time ranges
  grid->SetEditable(true);
  grid->SetRangeSelect(true);
  grid->setToolTip(holds);
  return grid;
}

// The box owns its layout, and the radios become its children through addWidget, so the caller
// keeps only the box.
QGroupBox* RadioBox(const char* name, const QString& caption, std::initializer_list<QRadioButton*> radios) {
  auto* box = NewControl<QGroupBox>(name, caption);
  auto* layout = new QVBoxLayout(box);
  // Each radio as wide as its caption, so a click beside it selects nothing.
  for (QRadioButton* r : radios) layout->addWidget(r, 0, Qt::AlignLeft);
  return box;
}

// The activity chart's left title is rewritten for each plot by PlotCharts, as are both titles of
// the travel chart.
TChart* NewGroupChart(const char* name, const QString& title, const QString& left) {
  auto* chart = NewControl<TChart>(name);
  chart->Title.Text = QStringList{title};
  chart->BottomAxis().Title = "Time";
  chart->LeftAxis().Title = left;
  chart->setToolTip(title);
  chart->setMinimumSize(300, 180);
  return chart;
}

// The grid shows the table and grows to its rows; its own rows beyond stay empty.
void ShowTable(TResultGrid* grid, const TTextTable& table) {
  // Clear runs first, so cells from an earlier, larger table do not linger. The grid never
  // shrinks: a 30-row table in the 500-row summary grid leaves rows 31 to 499 empty, while a
  // 600-row table grows the grid to 600.
  grid->Clear();
  grid->SetRowCount(std::max(grid->RowCount(), table.RowCount()));
  grid->SetColCount(std::max(grid->ColCount(), table.ColCount()));
  grid->Fill(table);
}

// The action is moved into the slot. The menu is the connection's context, so the connection ends
// with the menu.
void AddItem(QMenu* menu, const QString& text, std::function<void()> action) {
  QObject::connect(menu->addAction(text), &QAction::triggered, menu,
                   [action = std::move(action)] { TApplication::Guard(action); });
}

}  // namespace

// Group g gets the g-th colour for both its activity and travel line, so a group keeps one colour
// across both charts, with 4-pixel circle markers.
TGroupSeries::TGroupSeries() {
  for (size_t g = 0; g < Act.size(); ++g)
    for (TLineSeries* s : {&Act[g], &Travel[g]}) {
      s->SetSeriesColor(kGroupColours[g]);
      s->Pointer.Style = TPointerStyle::Circle;
      s->Pointer.HorizSize = s->Pointer.VertSize = 4;
    }
}

QWidget* TSummaryForm::BuildSummaryPage() {
  auto* page = NewControl<QWidget>("SummaryTab");
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Group Summary"));
  // The label sits above the grid, and the grid takes all the stretch.
  SummarySG = NewResultGrid("SummarySG", 500, "Group summary");
  layout->addWidget(SummarySG, 1);
  return page;
}

// Style 1 is checked at start. ListLightDarkData reads Style 2 as a zone-ordered list and Style 1
// as a group-ordered one. The panel is enabled only while the light-dark type is chosen, as set
// when this tab is opened.
QWidget* TSummaryForm::BuildStatPage() {
  auto* page = NewControl<QWidget>("StatTab");
  auto* layout = new QVBoxLayout(page);
  auto* title = new QHBoxLayout;
  title->addWidget(new QLabel("Statistics Work Sheet"));
  StylePanel = NewControl<QWidget>("StylePanel");
  auto* styles = new QHBoxLayout(StylePanel);
  styles->setContentsMargins(0, 0, 0, 0);
  Style1RadioButton = NewControl<QRadioButton>("Style1RadioButton", "Style 1");
  Style2RadioButton = NewControl<QRadioButton>("Style2RadioButton", "Style 2");
  Style1RadioButton->setChecked(true);
  styles->addWidget(Style1RadioButton);
  styles->addWidget(Style2RadioButton);
  title->addWidget(StylePanel);
  title->addStretch();
  layout->addLayout(title);
  StatSG = NewResultGrid("StatSG", 5000, "Statistics work sheet");
  layout->addWidget(StatSG, 1);
  return page;
}

// Options run down the left, and the two charts stack on the right with equal stretch. The zone
// grid starts at 3 by 3, and SetZoneGrid later resizes and relabels it. Its current cell is the
// zone that PlotZoneActivity plots.
QWidget* TSummaryForm::BuildPlotPage() {
  auto* page = NewControl<QWidget>("PlotTab");
  auto* layout = new QHBoxLayout(page);
  auto* options = new QVBoxLayout;
  ActRegionSG = NewControl<TStringGrid>("ActRegionSG");
  ActRegionSG->SetColCount(3);
  ActRegionSG->SetRowCount(3);
  ActRegionSG->SetDefaultColWidth(40);
  ActRegionSG->SetDefaultRowHeight(22);
  ActRegionSG->setToolTip("Zone grid");
  OverallActRadioButton = NewControl<QRadioButton>("OverallActRadioButton", "Overall");
  SingleRegionActRadioButton = NewControl<QRadioButton>("SingleRegionActRadioButton", "Single Zone");
  OverallActRadioButton->setChecked(true);
  RegionSelectionGroupBox = NewControl<QGroupBox>("RegionSelectionGroupBox", "Zone Selection");
  auto* zones = new QVBoxLayout(RegionSelectionGroupBox);
  zones->addWidget(ActRegionSG);
  zones->addWidget(OverallActRadioButton, 0, Qt::AlignLeft);
  zones->addWidget(SingleRegionActRadioButton, 0, Qt::AlignLeft);
  options->addWidget(RegionSelectionGroupBox);

  CountRadioButton = NewControl<QRadioButton>("CountRadioButton", "Count");
  MinRadioButton = NewControl<QRadioButton>("MinRadioButton", "Minute");
  CountRadioButton->setChecked(true);
  options->addWidget(RadioBox("ActivitiesGroupBox", "Activities", {CountRadioButton, MinRadioButton}));
  MoveDistanceRadioButton = NewControl<QRadioButton>("MoveDistanceRadioButton", "Horizontal Move Distance");
  MoveTimeRadioButton = NewControl<QRadioButton>("MoveTimeRadioButton", "Horizontal Move Time");
  MoveSpeedRadioButton = NewControl<QRadioButton>("MoveSpeedRadioButton", "Horizontal Move Speed");
  VerticalMoveRadioButton = NewControl<QRadioButton>("VerticalMoveRadioButton", "Vertical Move Time");
  MoveDistanceRadioButton->setChecked(true);
  // The group values hold no horizontal move time.
  MoveTimeRadioButton->setVisible(false);
  options->addWidget(RadioBox("MoveGroupBox", "Horizontal/Vertical Move",
                              {MoveDistanceRadioButton, MoveTimeRadioButton, MoveSpeedRadioButton,
                               VerticalMoveRadioButton}));
  TXBlockRadioButton = NewControl<QRadioButton>("TXBlockRadioButton", "Time Block");
  TXTimeFromStartRadioButton = NewControl<QRadioButton>("TXTimeFromStartRadioButton", "Elapse Time");
  TXBlockRadioButton->setChecked(true);
  options->addWidget(RadioBox("XAxisGroupBox", "X-Axis Label ", {TXBlockRadioButton, TXTimeFromStartRadioButton}));
  options->addStretch();
  layout->addLayout(options);

  auto* charts = new QVBoxLayout;
  ActRearChart = NewGroupChart("ActRearChart", "Activities ", "Activity Counts");
  TravelChart = NewGroupChart("TravelChart", "Horizontal Move", "Move Distance (cm)");
  charts->addWidget(ActRearChart, 1);
  charts->addWidget(TravelChart, 1);
  layout->addLayout(charts, 1);
  // The pointer tables point into Series, so PlotLines refills the same series objects each time,
  // and the colours and markers set in TGroupSeries stay.
  for (size_t g = 0; g < ActSeries.size(); ++g) {
    ActSeries[g] = &Series.Act[g];
    TravelSeries[g] = &Series.Travel[g];
  }
  return page;
}

void TSummaryForm::ConnectResultHandlers() {
  CopyPopupMenu = new QMenu(this);
  CopyPopupMenu->setObjectName("CopyPopupMenu");
  AddItem(CopyPopupMenu, "Copy Summary to Clipboard", [this] { SummarySG->CopyToClipboard(); });
  AddItem(CopyPopupMenu, "Copy Selected Summary Region to Clipboard", [this] { SummarySG->CopySelectionToClipboard(); });
  AddItem(CopyPopupMenu, "Copy Stat List to Clipboard", [this] { StatSG->CopyToClipboard(); });
  AddItem(CopyPopupMenu, "Copy Selected Stat List Region to Clipboard", [this] { StatSG->CopySelectionToClipboard(); });
  // QMenu::popup takes global coordinates, so the menu opens at screen point 200,200, not near the
  // button.
  OnClick(CopyBitBtn, [this] { CopyPopupMenu->popup(QPoint(200, 200)); });
  OnClick(SaveBitBtn, [this] { SaveBitBtnClick(); });
  QObject::connect(PageControl, &QTabWidget::currentChanged, this, [this] {
    TApplication::Guard([this] {
      // This is checked each time the tab changes, so switching the data type takes effect on the
      // next visit to the statistics tab.
      if (PageControl->currentWidget() == StatTab) StylePanel->setEnabled(LightDarkBoxRadioButton->isChecked());
    });
  });

  OnClick(OverallActRadioButton, [this] {
    // Before the first calculation there is no group model to plot, so these radios only change
    // the selection.
    if (Calculated) PlotGroupActivity();
  });
  OnClick(SingleRegionActRadioButton, [this] {
    if (Calculated) PlotZoneActivity();
  });
  // A zone is picked by mouse or by the arrow keys.
  auto zonePicked = [this] {
    TApplication::Guard([this] {
      if (Calculated && SingleRegionActRadioButton->isChecked()) PlotZoneActivity();
    });
  };
  QObject::connect(ActRegionSG, &TStringGrid::MouseUp, this, zonePicked);
  QObject::connect(ActRegionSG, &TStringGrid::KeyUp, this, zonePicked);
  for (QRadioButton* r : {CountRadioButton, MinRadioButton, MoveDistanceRadioButton, MoveTimeRadioButton,
                          MoveSpeedRadioButton, VerticalMoveRadioButton})
    OnClick(r, [this] {
      if (Calculated) RedrawCharts();
    });
  // Each chart opens the configuration with its own series table, so the dialog edits the series
  // that chart shows.
  ActRearChart->OnDblClick = [this](TChart& chart) { ConfigureGroupChart(chart, ActSeries); };
  TravelChart->OnDblClick = [this](TChart& chart) { ConfigureGroupChart(chart, TravelSeries); };
}

void TSummaryForm::ShowLocomotionSummary() { ShowTable(SummarySG, LocomotionSummary(Model)); }
void TSummaryForm::ShowLightDarkSummary() { ShowTable(SummarySG, LightDarkSummary(Model)); }
void TSummaryForm::ListLocomotionData() { ShowTable(StatSG, LocomotionList(Model)); }
void TSummaryForm::ListLightDarkData() {
  // Style 2 lists by zone; Style 1, the default, lists by group.
  ShowTable(StatSG, LightDarkList(Model, Style2RadioButton->isChecked() ? TListStyle::ByZone : TListStyle::ByGroup));
}

void TSummaryForm::RedrawCharts() {
  if (SingleRegionActRadioButton->isChecked())
    PlotZoneActivity();
  else
    PlotGroupActivity();
}

// The overall choice passes zone -1 to the chart data.
void TSummaryForm::PlotGroupActivity() { PlotCharts(-1); }

// Zones are numbered row by row from 0, matching the "Z" labels minus one. In a 3-by-3 grid,
// column 1 of row 2 gives 3 * 2 + 1 = 7, the cell labelled Z8.
void TSummaryForm::PlotZoneActivity() {
  PlotCharts(ActRegionSG->ColCount() * ActRegionSG->CurrentRow() + ActRegionSG->CurrentCol());
}

void TSummaryForm::PlotCharts(int zone) {
  const bool minutes = MinRadioButton->isChecked();
  ActRearChart->LeftAxis().Title = minutes ? "Activity Time (min)" : "Activity Counts";
  // The value selector for the group lines is 2 for distance, 3 for speed and 4 for vertical move
  // time. The activity chart uses 0 for counts and 1 for minutes.
  const int travelValue = MoveSpeedRadioButton->isChecked() ? 3 : VerticalMoveRadioButton->isChecked() ? 4 : 2;
  TravelChart->Title.Text = QStringList{travelValue == 4 ? "Vertical Move" : "Horizontal Move"};
  TravelChart->LeftAxis().Title = travelValue == 3   ? "Move Speed (cm/sec)"
                                  : travelValue == 4 ? "Vertical Move Time (min)"
                                                     : "Move Distance (cm)";
  PlotLines(*ActRearChart, ActSeries, GroupChartLines(Model, minutes ? 1 : 0, zone));
  PlotLines(*TravelChart, TravelSeries, GroupChartLines(Model, travelValue, zone));
}

void TSummaryForm::PlotLines(TChart& chart, const std::array<TChartSeries*, 12>& table,
                             const std::vector<TGroupLine>& lines) {
  // All series are detached first, so a run with fewer groups leaves no old lines. At most 12
  // groups are drawn, the size of the series table.
  chart.RemoveAllSeries();
  for (size_t g = 0; g < lines.size() && g < table.size(); ++g) {
    TChartSeries* series = table[g];
    series->Clear();
    series->Title = QString::fromStdString(lines[g].Title);
    // x is the block index from 0, so block 1 of the table is plotted at x = 0.
    for (size_t b = 0; b < lines[g].Means.size(); ++b) series->AddXY(double(b), lines[g].Means[b]);
    chart.AddSeries(series);
  }
  // Both axes are set by hand from the group lines, so the scales do not follow the chart's own
  // automatic ranges.
  const TGroupChartAxes axes = GroupChartAxes(lines);
  TChartAxis& blocks = chart.BottomAxis();
  blocks.SetAutomatic(false);
  blocks.SetMinMax(axes.BlockMinimum, axes.BlockMaximum);
  blocks.SetIncrement(axes.BlockStep);
  TChartAxis& values = chart.LeftAxis();
  values.SetAutomatic(false);
  values.SetMinMax(axes.ValueMinimum, axes.ValueMaximum);
  values.SetIncrement(0);  // the axis chooses
  chart.Invalidate();
}

// The dialog edits the group charts in place: OK redraws nothing.
void TSummaryForm::ConfigureGroupChart(TChart& chart, const std::array<TChartSeries*, 12>& table) {
  QStringList names;
  // Treatment names are taken in group order, so name g pairs with series g in the table.
  for (const TGroup& g : Model.Groups) names << QString::fromStdString(g.Treatment);
  // With no configuration form, a double-click does nothing.
  if (PlotConfigForm) PlotConfigForm->ConfigureChart(&chart, NamedSeries(names, table));
}

void TSummaryForm::SaveBitBtnClick() {
  if (!Calculated) {
    MessageBox("There are no group results to save yet. Press Calculate first.", "Message");
    return;
  }
  // The dialog is shared, so its filter and file name are reset on every save.
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.Filter = "Excel document (*.XLS)|*.xls";
  dialog.FileName = "Summary.XLS";
  if (!dialog.Execute()) return;
  // The summary goes to the first sheet and the statistics list to the second.
  TResultGrid::SaveToXLSSheets(dialog.FileName, {{"Sheet1", SummarySG}, {"Sheet2", StatSG}});
}
