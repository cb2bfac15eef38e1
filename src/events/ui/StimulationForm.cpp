/*
 * Builds the shared window for the event tests from a TStimulationFormLook, and runs its load,
 * analysis and plot. The twin subclasses supply the data object and the analysis through the pure
 * virtual members. OpenStimulationFile reads the file into Daq() and File, then fills the caption,
 * file information and duration. It ends with CalculateButtonClick, which calls ReadParameters,
 * Detect, ShowForm and ShowResults in that order. PlotResults charts BlockValue for each block.
 * The chart asks for its time labels lazily, and these are built from ResultsSG's table. look_ is
 * held by reference, so the look passed in must outlive the form.
 */
#include "events/ui/StimulationForm.h"

#include "common/FileName.h"
#include "events/model/EventBlocks.h"
#include "events/ui/EventGrid.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/DurationUpDown.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QFile>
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
#include <array>
#include <cmath>

namespace {

// Converts a Qt path to the local 8-bit encoding that the file readers and FileNamePart take.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Every how many points a block label fits: a clock range takes about
// 80 pixels side by side. The plot area is taken as the chart less its value
// axis, as the labels are asked for while the chart lays itself out.
int LabelStride(TChart& chart, TBlockLabel label) {
  // Block labels are taken as 24 px wide and RealTime labels as 44 px; any other label, such as
  // ElapsedTime from CheckedLabel, is taken as 84 px. Example: a 660 px chart over the 0.5 to 11.5
  // range gives (660 - 60) / 11 ≈ 54.5 px per block. That gives a stride of ceil(24 / 54.5) = 1
  // for Block labels and ceil(84 / 54.5) = 2 for ElapsedTime.
  const double labelPixels = label == TBlockLabel::Block ? 24 : label == TBlockLabel::RealTime ? 44 : 84;
  constexpr double kValueAxisPixels = 60;
  const TChartAxis& blocks = chart.BottomAxis();
  const double span = blocks.Maximum() - blocks.Minimum();
  // An empty span, or a chart no wider than the value axis, yields 0 px per block, and then every
  // label is shown with stride 1.
  const double pixelsPerBlock = span > 0 ? (chart.width() - kValueAxisPixels) / span : 0;
  return pixelsPerBlock > 0 ? std::max(1, int(std::ceil(labelPixels / pixelsPerBlock))) : 1;
}

// The counts axis keeps its fixed minimum of -5 and a step of 5 while the
// ticks stay apart; its top leaves room above the highest point.
void SetCountsAxis(TChartAxis& counts, int highest) {
  // Up to a highest count of 50 the step stays 5; above 50 a step of 0 is passed to SetIncrement.
  const double step = highest <= 50 ? 5 : 0;
  // The top is 8 % above the highest count, rounded up to a multiple of 5 and never below 5.
  // Example: highest 30 gives ceil(32.4 / 5) * 5 = 35; highest 100 gives 110; highest 0 gives 5.
  const double top = std::max(5.0, std::ceil(highest * 1.08 / 5) * 5);
  // Because the top is at least 5, the current minimum (-5 from BuildPlotPage) is kept.
  counts.SetMinMax(std::min(counts.Minimum(), top), top);
  counts.SetIncrement(step);
}

}  // namespace

TStimulationForm::TStimulationForm(QWidget* owner, const TStimulationFormLook& look)
    : TForm(TFormKind::StayOnTop, owner, look.Name, look.Caption, {1000, 680}), look_(look) {
  BuildTopPanel(look);
  PageControl = NewControl<QTabWidget>("PageControl");
  // The ListCols == 6 look gets an 8-column summary and a 1-row list grid. Other looks get a
  // 6-column summary and a 500-row list.
  ResultsSG = NewEventGrid("ResultsSG", look.ListCols == 6 ? 8 : 6, 26, "Counts per time block");
  ListSG = NewEventGrid(look.ListName, look.ListCols, look.ListCols == 6 ? 1 : 500, look.ListTab);
  RecordListSG = NewEventGrid("RecordListSG", look.RecordCols, 500, "The event records of the file");
  for (TResultGrid* grid : {ResultsSG, ListSG, RecordListSG}) grid->SetDefaultColWidth(84);
  ResultsSG->SetColWidth(7, 100);
  PageControl->addTab(ResultsSG, "Block Summary");
  PageControl->addTab(ListSG, look.ListTab);
  PageControl->addTab(BuildPlotPage(), "Plot");
  PageControl->addTab(RecordListSG, "Debug Info (Record List)");
  // The record list tab (index 3) is built but hidden. Index 2 is the Plot page when the look
  // opens on the plot.
  PageControl->setTabVisible(3, false);
  PageControl->setCurrentIndex(look.OpensOnPlot ? 2 : 0);

  auto* body = new QHBoxLayout;
  body->addWidget(BuildParameterPanel(look));
  body->addWidget(PageControl, 1);
  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->addWidget(TopPanel);
  root->addLayout(body, 1);
  BuildMenus(look);
}

void TStimulationForm::BuildTopPanel(const TStimulationFormLook& look) {
  TopPanel = NewControl<QWidget>("TopPanel");
  CalculateButton = NewControl<QPushButton>("CalculateButton", "Calculate");
  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  SaveBitBtn->setToolTip("Save");
  CopyBitBtn->setToolTip("Copy");
  ProtocolLabel = NewControl<QLabel>("ProtocolLabel", "Protocol: ");
  ProtocolLabel->setVisible(look.FileType == TEventFileType::FootFault);
  auto* row = new QHBoxLayout(TopPanel);
  row->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {CalculateButton, SaveBitBtn, CopyBitBtn}) row->addWidget(button);
  row->addSpacing(16);
  row->addWidget(ProtocolLabel);
  row->addStretch();
  OnClick(CalculateButton, [this] { CalculateButtonClick(); });
}

QWidget* TStimulationForm::BuildParameterPanel(const TStimulationFormLook& look) {
  auto* panel = NewControl<QWidget>("ParameterPanel");
  panel->setFixedWidth(330);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  InfoSG = NewControl<TStringGrid>("InfoSG");
  InfoSG->SetColCount(2);
  InfoSG->SetRowCount(10);
  InfoSG->SetFixedRows(1);
  InfoSG->SetColWidth(0, 130);
  InfoSG->SetColWidth(1, 170);
  InfoSG->setToolTip("File information");
  column->addWidget(InfoSG, 1);

  DetectionGroup = NewControl<QGroupBox>("DetectionGroup", look.DetectionGroup);
  // The up-down's range and default come from the look, with a step of 10.
  IntervalUpDown = NewUpDown(look.IntervalName, look.IntervalMin, look.IntervalMax, look.IntervalDefault, 10);
  auto* detection = new QHBoxLayout(DetectionGroup);
  detection->addWidget(LabelFor(look.IntervalLabel, IntervalUpDown));
  detection->addWidget(IntervalUpDown);
  column->addWidget(DetectionGroup);

  AnalysisRangeGroup = NewControl<QGroupBox>("AnalysisRangeGroup", "Analysis Range");
  // Start and Duration allow up to 25 days, 23 hours, 59 minutes and 59 seconds. The block allows
  // no days and keeps an empty day slot.
  Start = new TDurationUpDown({"Start", {25, 23, 59, 59}, "Analysis start"});
  Duration = new TDurationUpDown({"Duration", {25, 23, 59, 59}, "Analysis duration"});
  TDurationLook blockLook{"Block", {0, 24, 59, 59}, "Block size", false};
  blockLook.DaySlot = true;
  Block = new TDurationUpDown(blockLook);
  // The block size starts at one hour.
  Block->SetSeconds(3600);
  // NameFields fills the public per-field up-down pointers. The block's three pointers are copied
  // straight from its fields.
  Start->NameFields(StartDayUpDown, StartHourUpDown, StartMinUpDown, StartSecUpDown);
  Duration->NameFields(DurationDayUpDown, DurationHourUpDown, DurationMinUpDown, DurationSecUpDown);
  BlockHourUpDown = Block->Hour;
  BlockMinUpDown = Block->Min;
  BlockSecUpDown = Block->Sec;
  // The block row has no day field: it keeps the day's column empty, so its
  // fields sit under the other rows' hours, minutes and seconds.
  auto* grid = new QGridLayout(AnalysisRangeGroup);
  // The field heads sit in row 0 over column 1. Each of the three rows below holds a label and its
  // duration control.
  grid->addWidget(TDurationUpDown::NewHeads(true), 0, 1);
  const std::array<std::pair<const char*, TDurationUpDown*>, 3> rows = {
      {{"Start", Start}, {"Duration", Duration}, {"Block Size", Block}}};
  for (int r = 0; r < 3; ++r) {
    const auto& [text, span] = rows[size_t(r)];
    grid->addWidget(LabelFor(text, span), r + 1, 0);
    grid->addWidget(span, r + 1, 1);
  }
  // The empty third column takes the spare width, so the fields stay packed to the left.
  grid->setColumnStretch(2, 1);
  column->addWidget(AnalysisRangeGroup);
  return panel;
}

QWidget* TStimulationForm::BuildPlotPage() {
  auto* page = NewControl<QWidget>("PlotPage");
  Chart = NewControl<TChart>(look_.ChartName);
  Chart->setToolTip(QString(look_.ChartTitle) + " counts per block");
  Chart->Title.Text = {look_.ChartTitle};
  Chart->Legend.Visible = false;
  TChartAxis& blocks = Chart->BottomAxis();
  blocks.Title = "Time";
  blocks.SetIncrement(1);
  blocks.LabelStyle = TAxisLabelStyle::Text;
  TChartAxis& counts = Chart->LeftAxis();
  counts.Title = "Counts";
  counts.SetAutomatic(false);
  // The counts axis is fixed at -5 to 10 with a step of 5 until PlotResults sizes it to the data.
  counts.SetMinMax(-5, 10);
  counts.SetIncrement(5);
  Series1.SetSeriesColor(Qt::red);
  Series1.LineWidth = 2;
  Series1.Pointer.Style = TPointerStyle::Circle;
  Series1.Pointer.HorizSize = Series1.Pointer.VertSize = 2;
  Chart->AddSeries(&Series1);
  // Only the bottom axis with a non-negative index is relabelled. Points off the stride get an
  // empty text, and the others get BlockAxisLabel for that index from the block summary table.
  Chart->OnGetAxisLabel = [this](TChart& chart, TChartAxis& axis, TChartSeries*, int index, QString& text) {
    if (&axis != &chart.BottomAxis() || index < 0) return;
    const TBlockLabel label = CheckedLabel();
    text = index % LabelStride(chart, label) == 0
               ? QString::fromStdString(BlockAxisLabel(ResultsSG->Table(), label, index))
               : QString();
  };

  TimeBlockRadioButton = NewControl<QRadioButton>("TimeBlockRadioButton", "Time Block");
  RealTimeRadioButton = NewControl<QRadioButton>("RealTimeRadioButton", "Real time");
  ElapseTimeRadioButton = NewControl<QRadioButton>("ElapseTimeRadioButton", "Elapse Time");
  TimeBlockRadioButton->setChecked(true);
  auto* options = new QHBoxLayout;
  for (QRadioButton* radio : {TimeBlockRadioButton, RealTimeRadioButton, ElapseTimeRadioButton}) {
    options->addWidget(radio);
    // Keys move the choice as well as clicks do.
    OnClick(radio, [this] { PlotResults(); });
  }
  options->addStretch();
  auto* column = new QVBoxLayout(page);
  column->addWidget(Chart, 1);
  column->addLayout(options);
  return page;
}

void TStimulationForm::BuildMenus(const TStimulationFormLook& look) {
  SavePopupMenu = NewControl<QMenu>("SavePopupMenu", this);
  AddMenuItem(SavePopupMenu, "Save Results to Excel File", [this] { SaveResultstoExcelFile1Click(); });
  AddMenuItem(SavePopupMenu, "Save Results to Text File", [this] { SaveResultstoTextFile1Click(); });
  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  AddMenuItem(CopyPopupMenu, look.CopyResultsText, [this] { CopyResultstoClipboard1Click(); });
  AddMenuItem(CopyPopupMenu, "Copy Plot to Clipboard", [this] { CopyPlottoClipboard1Click(); });
  // Both menus pop up at the fixed screen point (300, 200), not under their buttons.
  OnClick(SaveBitBtn, [this] { SavePopupMenu->popup(QPoint(300, 200)); });
  OnClick(CopyBitBtn, [this] { CopyPopupMenu->popup(QPoint(300, 200)); });
}

bool TStimulationForm::OpenStimulationFile(const QString& fileName) {
  TEventReadResult result;
  {
    // The busy cursor covers only the load, so it is gone before any message box appears.
    const TBusyCursor busy;
    result = LoadStimulationFile(LocalPath(fileName), look_.FileType, Daq(), File);
  }
  if (!result.Read()) {
    // The window's own texts for these two, naming the file as the reader's do.
    const bool ownText = result.Problem == TEventReadProblem::CannotOpen ||
                         (result.Problem == TEventReadProblem::TooShort && look_.TooShort);
    const char* text = result.Problem == TEventReadProblem::CannotOpen ? look_.CannotOpen : look_.TooShort;
    const std::string message =
        ownText ? EventFileProblem(result.Problem, LocalPath(fileName), text).Message : result.Message;
    MessageBox(QString::fromStdString(message), "Message");
    return false;
  }
  // FileName, the caption and the controls change only after a successful read, so a refused file
  // leaves the previous file's display as it was.
  FileName = fileName;
  const QString name = QFile::decodeName(QByteArray::fromStdString(FileNamePart(LocalPath(fileName))));
  setWindowTitle(look_.CaptionPrefix + name + "]");
  ShowFileInfo();
  // The Duration fields are reset to the whole recording before the analysis runs.
  ShowDuration(File.RecordingSeconds);
  CalculateButtonClick();
  return true;
}

void TStimulationForm::ShowFileInfo() {
  const std::string name = FileNamePart(LocalPath(FileName));
  InfoSG->Clear();
  // The record count comes from the twin's data object, which the load has just filled.
  InfoSG->Fill(BuildStimulationFileInfo(name, look_.Protocol, File, Daq().RecordCount));
}

void TStimulationForm::ShowDuration(int32_t seconds) { Duration->SetSeconds(seconds); }

bool TStimulationForm::ReadBlockParameters(int32_t& blockLength, int32_t& blockCount, int64_t& durationSeconds) {
  // The Start row is not read: the analysis always begins at the
  // recording's start.
  const int64_t duration = Duration->Seconds();
  // The block's seconds are narrowed to 32 bits. Zero, for example all three block fields at 0, is
  // refused and leaves the outputs untouched.
  const int32_t length = int32_t(Block->Seconds());
  if (length < 1) {
    MessageBox("Block size must be greater than 0 minute", "Error Message");
    return false;
  }
  blockLength = length;
  durationSeconds = AnalysedSeconds(duration, File.RecordingSeconds);
  // The block count follows from the analysed duration and the block length.
  blockCount = EventBlockCount(durationSeconds, length);
  return true;
}

void TStimulationForm::CalculateButtonClick() {
  // A refused parameter step stops here, so nothing is detected or redrawn and the previous
  // results stay shown.
  if (!ReadParameters()) return;
  Detect();
  ShowForm();
  ShowResults();
}

TBlockLabel TStimulationForm::CheckedLabel() const {
  // RealTime wins, then ElapsedTime; with neither checked the label is Block.
  return RealTimeRadioButton->isChecked()    ? TBlockLabel::RealTime
         : ElapseTimeRadioButton->isChecked() ? TBlockLabel::ElapsedTime
                                              : TBlockLabel::Block;
}

void TStimulationForm::PlotResults() {
  // The series is detached and emptied before the points are refilled, so a redraw never mixes old
  // and new blocks.
  Chart->RemoveAllSeries();
  PlotSeries->Clear();
  const TBlockLabel label = CheckedLabel();
  Chart->BottomAxis().Title = label == TBlockLabel::RealTime      ? "Real Time"
                              : label == TBlockLabel::ElapsedTime ? "Elapse Time"
                                                                  : "Time Block";
  // highest starts at 0, so counts below 0 never lower the axis top.
  int highest = 0;
  for (int k = 0; k < BlockCount(); ++k) {
    // Block k is plotted at x = k + 1, so the axis label callback's index matches the block's
    // place.
    PlotSeries->AddXY(k + 1, BlockValue(k), QString(), PlotSeries->SeriesColor());
    highest = std::max(highest, BlockValue(k));
  }
  // Half a block on either side keeps the first and last points and their
  // labels inside the plot.
  Chart->BottomAxis().SetAutomatic(false);
  // Example: 24 blocks span 0.5 to 24.5. With no blocks the axis still spans 0.5 to 1.5.
  Chart->BottomAxis().SetMinMax(0.5, std::max(1, BlockCount()) + 0.5);
  SetCountsAxis(Chart->LeftAxis(), highest);
  Chart->AddSeries(PlotSeries);
  Chart->Invalidate();
}

void TStimulationForm::ShowTable(TResultGrid* grid, const TTextTable& table) {
  // The row count is set first, so the fill has room for every row of the table.
  grid->SetRowCount(table.RowCount());
  grid->Clear();
  grid->Fill(table);
}

// The list is built with the same 500 the record grid was created with.
void TStimulationForm::ShowRecordList() { ShowTable(RecordListSG, BuildStimulationRecordList(Daq(), look_.RecordCols, 500)); }

void TStimulationForm::SaveResultstoExcelFile1Click() {
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.Filter = "Excel document (*.XLS)|*.xls";
  // The proposed name is the window caption, which holds the file name, plus ".xls". Nothing is
  // written if the dialog is cancelled.
  dialog.FileName = windowTitle() + ".xls";
  if (dialog.Execute()) ResultsSG->SaveToXLS(dialog.FileName);
}

void TStimulationForm::SaveResultstoTextFile1Click() {
  SaveGridAsTextFile(SharedSaveDialog(), *ResultsSG, windowTitle() + ".txt");
}

void TStimulationForm::CopyResultstoClipboard1Click() { ResultsSG->CopyToClipboard(); }

void TStimulationForm::CopyPlottoClipboard1Click() { Chart->CopyToClipboard(); }
