/*
 * The rotarod window. It builds the top panel, the file information group, and the tabs: Data with
 * the run grid and the lane chart, Block Summary, Scatter Plot and a hidden record list. It also
 * builds the copy and save menus. OpenRotorFile loads into RotorDaq and File, then shows the
 * file's times and extracts the trials, which refills the record list and the run table and
 * replots the lanes. Releasing the mouse on either block-size spinner runs the extraction again.
 * Double-clicking a chart opens the shared plot dialog, and every save goes through the shared
 * save dialog.
 */
#include "events/ui/RotorForm.h"

#include "common/FileName.h"
#include "events/file/EventFileTimes.h"
#include "events/rotor/RotorTrials.h"
#include "events/ui/EventGrid.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/Paths.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartSaveItem.h"
#include "platform/chart/PlotConfigForm.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

TRotorForm* RotorForm = nullptr;

namespace {

// Filters are written as "description|pattern", the form the save dialog takes.
const QString kExcelFilter = "Excel document (*.XLS)|*.xls";
const QString kMetafileFilter = "Windows Metafile (*.WMF)|*.wmf";

// Converts to the file system's local 8-bit encoding, so the loader gets a std::string path it can
// open.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every rod chart gets the same title, and its tooltip repeats the left axis title.
TChart* NewRodChart(const char* name, const char* bottomTitle, const char* leftTitle) {
  auto* chart = NewControl<TChart>(name);
  chart->Title.Text = {"Rotor Rod Activity "};
  chart->BottomAxis().Title = bottomTitle;
  chart->LeftAxis().Title = leftTitle;
  chart->setToolTip(leftTitle);
  return chart;
}

}  // namespace

TRotorForm::TRotorForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "RotorForm", "Rotor Rod", {1000, 600}) {
  BuildTopPanel();
  InfoGroup = NewControl<QGroupBox>("InfoGroup", "    General Information");
  InfoGroup->setFixedWidth(280);
  FileInfoSG = NewControl<TStringGrid>("FileInfoSG");
  FileInfoSG->SetColCount(2);
  // Fourteen rows, of which ShowFileInfo writes the first seven; the rest stay blank.
  FileInfoSG->SetRowCount(14);
  FileInfoSG->SetFixedRows(1);
  FileInfoSG->SetColWidth(0, 126);
  FileInfoSG->SetColWidth(1, 110);
  FileInfoSG->setToolTip("File information");
  (new QVBoxLayout(InfoGroup))->addWidget(FileInfoSG);

  PageControl = NewControl<QTabWidget>("PageControl");
  PageControl->addTab(BuildDataPage(), "Data");
  PageControl->addTab(BuildBlockPage(), "Block Summary");
  ScatterChart = NewRodChart("ScatterChart", "Time (Minutes)", "Time on Rotor Rod (Sec) ");
  ScatterChart->AddSeries(&ScatterSeries);
  PageControl->addTab(ScatterChart, "Scatter Plot");
  // The row count here is only a starting size; ExtractRotorTrials resizes the grid to the record
  // list.
  EventDataSG = NewEventGrid("EventDataSG", 12, 50, "The rotarod records");
  EventDataSG->setVisible(false);
  PageControl->addTab(EventDataSG, "InvisibleTab");
  // Hides Block Summary, Scatter Plot and InvisibleTab, so only the Data tab shows.
  for (int tab : {1, 2, 3}) PageControl->setTabVisible(tab, false);

  auto* body = new QHBoxLayout;
  body->addWidget(InfoGroup);
  body->addWidget(PageControl, 1);
  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->addWidget(TopPanel);
  root->addLayout(body, 1);
  // Must come after the pages are built: the chart save items take the chart pointers at this
  // call, and the buttons it connects come from BuildTopPanel.
  BuildMenus();

  // These handlers need the charts, so they are set after the pages are built.
  SummaryChart->OnDblClick = [this](TChart& chart) { ShowPlotConfig(&chart, {"Mean Time on Rotor Rod"}); };
  BlockChart->OnDblClick = [this](TChart& chart) { ShowPlotConfig(&chart, {"Mean Time on Rotor Rod"}); };
  ScatterChart->OnDblClick = [this](TChart& chart) { ShowPlotConfig(&chart, {"Time on Rotor Rod"}); };
}

void TRotorForm::BuildTopPanel() {
  TopPanel = NewControl<QWidget>("TopPanel");
  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  TrialBlockSizeUpDown = NewUpDown("TrialBlockSizeUpDown", 5, 100, 10, 5);
  BlockSizeUpDown = NewUpDown("BlockSizeUpDown", 1, 1440, 60, 5);
  auto* row = new QHBoxLayout(TopPanel);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(SaveBitBtn);
  row->addWidget(CopyBitBtn);
  // Block sizes have no use yet: their controls stay hidden.
  for (auto [text, upDown] : {std::pair{"Trial Block Size (n)", TrialBlockSizeUpDown},
                              std::pair{"Time Block Size (Minutes)", BlockSizeUpDown}}) {
    QLabel* label = LabelFor(text, upDown);
    row->addWidget(label);
    row->addWidget(upDown);
    label->setVisible(false);
    upDown->setVisible(false);
    // Both spinners rerun the extraction when the mouse is released on them, even while hidden.
    OnMouseUp(upDown, [this] { ExtractRotorTrials(); });
  }
  row->addStretch();
  // RotorDaq takes the spinner's starting position.
  RotorDaq.BlockSize = BlockSizeUpDown->Position();
}

QWidget* TRotorForm::BuildDataPage() {
  auto* page = NewControl<QWidget>("DataTabSheet");
  DataSG = NewEventGrid("DataSG", 5, 50, "Time on the rod per trial and lane");
  DataSG->SetDefaultColWidth(62);
  DataSG->SetColWidth(1, 76);
  // Four 62-px columns plus the 76-px column and 30 px more: 354 px in all.
  DataSG->setFixedWidth(4 * 62 + 76 + 30);
  SummaryChart = NewRodChart("SummaryChart", "Trial", "Mean Time on Rotor Rod (Sec) ");
  SummaryChart->BottomAxis().SetIncrement(1);
  SummaryChart->BottomAxis().GridVisible = false;
  SummaryChart->BottomAxis().SetAutomatic(false);
  SummaryChart->LeftAxis().SetAutomatic(false);
  // A fixed starting range; PlotRotorRuns later raises the top to fit the data.
  SummaryChart->LeftAxis().SetMinMax(-5, 10);
  // Every lane in red, as the rig's reports draw them; the symbols tell the lanes apart.
  const TPointerStyle styles[] = {TPointerStyle::Circle, TPointerStyle::Rectangle, TPointerStyle::Triangle};
  for (int k = 0; k < 3; ++k) {
    LaneSeries[size_t(k)]->Title = QString("Lane%1").arg(k + 1);
    LaneSeries[size_t(k)]->SetSeriesColor(Qt::red);
    LaneSeries[size_t(k)]->Pointer.Style = styles[k];
    SummaryChart->AddSeries(LaneSeries[size_t(k)]);
  }
  LaneLabel = NewControl<QLabel>("LaneLabel", "LanesUsed");
  RunNumEdit = NewControl<QLineEdit>("RunNumEdit");
  RunDurationEdit = NewControl<QLineEdit>("RunDurationEdit");
  auto* hidden = new QHBoxLayout;
  hidden->addWidget(LaneLabel);
  hidden->addWidget(LabelFor("Total Run Number", RunNumEdit));
  hidden->addWidget(RunNumEdit);
  hidden->addWidget(LabelFor("Run Duration (sec)", RunDurationEdit));
  hidden->addWidget(RunDurationEdit);
  // Every item in this row is a widget, so widget() is never null here.
  for (int i = 0; i < hidden->count(); ++i) hidden->itemAt(i)->widget()->setVisible(false);

  auto* row = new QHBoxLayout;
  row->addWidget(DataSG);
  row->addWidget(SummaryChart, 1);
  auto* column = new QVBoxLayout(page);
  column->addLayout(row, 1);
  column->addLayout(hidden);
  return page;
}

QWidget* TRotorForm::BuildBlockPage() {
  auto* page = NewControl<QWidget>("BlockTabSheet");
  BlockDataSG = NewEventGrid("BlockDataSG", 4, 28, "Time on the rod per time block");
  BlockChart = NewRodChart("BlockChart", "Time Blcok", "Mean Time on Rotor Rod (Sec) ");
  BlockChart->AddSeries(&BlockSeries);
  auto* row = new QHBoxLayout(page);
  row->addWidget(BlockDataSG);
  row->addWidget(BlockChart, 1);
  return page;
}

void TRotorForm::BuildMenus() {
  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  // Each item copies one grid or chart; the menu is parented to the form.
  AddMenuItem(CopyPopupMenu, "Copy Run Summary to Clipboard", [this] { DataSG->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Block Summary to Clipboard", [this] { BlockDataSG->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Record List to Clipboard", [this] { EventDataSG->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Block Plot to Clipboard", [this] { BlockChart->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Run Plot to Clipboard", [this] { SummaryChart->CopyToClipboard(); });
  AddMenuItem(CopyPopupMenu, "Copy Scatter Plot to  Clipboard", [this] { ScatterChart->CopyToClipboard(); });
  SavePopupMenu = NewControl<QMenu>("SavePopupMenu", this);
  AddMenuItem(SavePopupMenu, "Save Data and Summary to Excel File", [this] { SaveBlockSummaryasExcelFile1Click(); });
  AddChartSaveItem(SavePopupMenu, "Save Block Plot to Windows Metafile", BlockChart,
                   [this] { SaveChartToMetafile(BlockChart, "-Block.WMF"); });
  AddChartSaveItem(SavePopupMenu, "Save Run Trial Plot to Windows Metafile", SummaryChart,
                   [this] { SaveChartToMetafile(SummaryChart, "-Run Trial Plot.WMF"); });
  AddChartSaveItem(SavePopupMenu, "Save Scatter Plot  to Windows Metafile", ScatterChart,
                   [this] { SaveChartToMetafile(ScatterChart, "-Scatter Plot.WMF"); });
  // QMenu::popup takes screen coordinates, so the menu opens at the same screen point wherever the
  // window is.
  OnClick(SaveBitBtn, [this] { SavePopupMenu->popup(QPoint(200, 100)); });
  OnClick(CopyBitBtn, [this] { CopyPopupMenu->popup(QPoint(200, 100)); });
}

bool TRotorForm::OpenRotorFile(const QString& fileName) {
  TEventReadResult result;
  {
    // Scoped so the cursor is restored before any message box appears.
    const TBusyCursor busy;
    result = LoadRotorFile(LocalPath(fileName), RotorDaq, File);
  }
  // On failure the message is shown, and the title, the base name and the grids are left
  // unchanged.
  if (!result.Read()) {
    MessageBox(QString::fromStdString(result.Message), "Message");
    return false;
  }
  // The base name is the start of every name that the save items propose.
  RotorBaseName = BaseNameOf(fileName);
  // The name goes through the local encoding to take its file part, then is decoded back for the
  // title.
  const QString name = QFile::decodeName(QByteArray::fromStdString(FileNamePart(LocalPath(fileName))));
  setWindowTitle("Rotor Rod [" + name + "]");
  ShowFileInfo();
  ExtractRotorTrials();
  return true;
}

void TRotorForm::ShowFileInfo() {
  const TEventFileTimes times = EventFileTimesOf(File.Header, File.RecordingSeconds);
  const std::string rows[][2] = {
      {"File Property", "Value"},         {"Start Date", times.StartDate}, {"Start Time", times.StartTime},
      {"End Date", times.EndDate},        {"End Time", times.EndTime},     {"Recording Length", times.Length},
      {"Number of Records", std::to_string(RotorDaq.RecordCount)},
  };
  FileInfoSG->Clear();
  // std::size of the two-dimensional array counts its seven rows.
  for (int r = 0; r < int(std::size(rows)); ++r)
    for (int c = 0; c < 2; ++c) FileInfoSG->SetCell(c, r, rows[r][c]);
}

void TRotorForm::ExtractRotorTrials() {
  // The scope operator selects the free function; without it the call would resolve to this member
  // and recurse.
  TRotorTrials trials = ::ExtractRotorTrials(RotorDaq);
  RunPoints = std::move(trials.Points);
  LaneLabel->setText(QString::fromStdString(trials.LanesUsedText));
  // The row count is set before filling, so the grid fits the list exactly and no old rows are
  // left under it.
  EventDataSG->SetRowCount(trials.RecordList.RowCount());
  EventDataSG->Clear();
  EventDataSG->Fill(trials.RecordList);
  ShowBlockSummary();
  PlotRotorRuns();
}

void TRotorForm::ShowBlockSummary() {
  const TTextTable runs = BuildRunTable(RotorDaq, 50);
  DataSG->SetRowCount(runs.RowCount());
  DataSG->Clear();
  DataSG->Fill(runs);
}

void TRotorForm::PlotRotorRuns() {
  // The series are removed and then added back after they are refilled.
  SummaryChart->RemoveAllSeries();
  double runs = 1, longest = 0;
  for (int k = 0; k < 3; ++k) {
    TPointSeries* series = LaneSeries[size_t(k)];
    series->Clear();
    for (const TRunPoint& p : RunPoints[size_t(k)]) {
      series->AddXY(p.X, p.Y);
      // Runs are numbered from 0: points at X 0 to 9 give runs = 10, and the axis spans -0.5 to
      // 9.5.
      runs = std::max(runs, p.X + 1);
      longest = std::max(longest, p.Y);
    }
    SummaryChart->AddSeries(series);
  }
  // Room around the points, so that none sits on the plot's edge.
  SummaryChart->BottomAxis().SetMinMax(-0.5, runs - 0.5);
  TChartAxis& times = SummaryChart->LeftAxis();
  // About 8 percent of headroom, rounded up to tens and never below 10. A longest time of 47 gives
  // ceil(5.076) * 10 = 60; no points give 10.
  const double top = std::max(10.0, std::ceil(longest * 1.08 / 10) * 10);
  // The current minimum (-5 at first) is kept unless it lies above the new top.
  times.SetMinMax(std::min(times.Minimum(), top), top);
  SummaryChart->Invalidate();
}

// The list only names the curves: the dialog edits the chart's own look and
// redraws nothing.
void TRotorForm::ShowPlotConfig(TChart* chart, const QStringList& series) {
  // Without the shared dialog, the double click does nothing.
  if (PlotConfigForm) PlotConfigForm->ConfigureChart(chart, NamedSeries(series));
}

QString TRotorForm::AskSavePath(const QString& filter, const QString& proposedName) {
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.Filter = filter;
  dialog.FileName = proposedName;
  // Cancelling returns an empty string, which is how callers tell that no path was chosen.
  return dialog.Execute() ? dialog.FileName : QString();
}

void TRotorForm::SaveBlockSummaryasExcelFile1Click() {
  const QString path = AskSavePath(kExcelFilter, RotorBaseName + ".XLS");
  // The block grid goes to Sheet1 and the run grid to Sheet2.
  if (!path.isEmpty()) TResultGrid::SaveToXLSSheets(path, {{"Sheet1", BlockDataSG}, {"Sheet2", DataSG}});
}

void TRotorForm::SaveChartToMetafile(TChart* chart, const QString& suffix) {
  // The suffix follows the base name: a file named "run" proposes "run-Block.WMF" for the block
  // plot.
  const QString path = AskSavePath(kMetafileFilter, RotorBaseName + suffix);
  if (!path.isEmpty()) chart->SaveToMetafile(path);
}
