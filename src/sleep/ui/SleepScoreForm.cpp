/*
 * Runs the sleep score window for one session: the constructor builds the command panel, the
 * summary tab (range panel, block options, table and charts) and the file information tab, then
 * subscribes to the session's news. OpenPiezoFile saves pending hand scores, has the session load
 * the recording, fills the file information and the analysis range, reads the score file and
 * enables the commands. ClosePiezoFile undoes this in the window and closes the session.
 * ShowSleepSummary recomputes the block table and both charts from the session's scores. It runs
 * whenever a block option, tick mode or the delay changes, and whenever the session reports new
 * scores. Saving goes through the free functions of sleep/ui/ScoreSaving.h.
 */
#include "sleep/ui/SleepScoreForm.h"

#include "common/Cp1252.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/DurationUpDown.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "sleep/file/ScoreFileName.h"
#include "sleep/scoring/SleepSummary.h"
#include "sleep/ui/AnalysisSpans.h"
#include "sleep/ui/ScoreSaving.h"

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
#include <string>

TSleepScoreForm* SleepScoreForm = nullptr;

namespace {

// The session keeps paths as std::string in the local 8-bit file name encoding; LocalPath converts
// a path from a dialog into that form, and Shown converts one back for messages and dialogs.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString Shown(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// The wake chart's value axis starts a little below 0 so that points at 0
// stay clear of the block axis.
constexpr double kWakeMinimumPercent = -5;

// Every how many blocks a label fits: upright labels need about a line's
// height each, and a week of hour blocks has far more blocks than lines. The
// plot area is taken as the chart less its value axis, as the labels are
// asked for while the chart lays itself out.
int LabelStride(TChart& chart) {
  // Worked example: a chart 470 pixels wide over 24 blocks gives (470 - 70) / 24 = 16.7 pixels a
  // block, and 12 / 16.7 rounds up to 1, so every block is labelled; over 168 blocks it gives 2.4
  // pixels, 12 / 2.4 rounds up to 6, so every sixth block is labelled. An empty span, or a chart
  // no wider than 70 pixels, labels every block.
  constexpr double kLabelPixels = 12, kValueAxisPixels = 70;
  const TChartAxis& blocks = chart.BottomAxis();
  const double span = blocks.Maximum() - blocks.Minimum();
  const double pixelsPerBlock = span > 0 ? (chart.width() - kValueAxisPixels) / span : 0;
  return pixelsPerBlock > 0 ? std::max(1, int(std::ceil(kLabelPixels / pixelsPerBlock))) : 1;
}

// A step for a value axis of 0 .. maximum minutes that gives a handful of ticks.
double MinuteStep(double maximum) {
  // The first step whose six ticks reach the maximum wins: a maximum of 45 minutes skips 1, 2 and
  // 5 (6, 12 and 30) and takes 10 (60). A maximum above 2160 finds no step and returns 0.
  for (double step : {1, 2, 5, 10, 15, 20, 30, 60, 120, 180, 240, 360})
    if (step * 6 >= maximum) return step;
  return 0;  // the axis chooses
}

// Clearing and re-adding the series on every show puts it back on a chart after ClosePiezoFile
// removed all series. The block axis follows the summary's range.
void ShowBlockChart(TChart& chart, TLineSeries& series, const std::vector<TSummaryPoint>& points,
                    const std::string& title, double minimumPercent, bool percent, const TSleepSummary& summary) {
  series.Clear();
  chart.AddSeries(&series);
  chart.BottomAxis().SetMinMax(summary.XMinimum, summary.XMaximum);
  TChartAxis& values = chart.LeftAxis();
  // The lower bound is the given percentage of the axis top in either unit: -5 with a top of 100
  // percent gives -5, and with a top of 240 minutes gives -12. The sleep chart passes 0.
  values.SetMinMax(minimumPercent * summary.YMaximum / 100, summary.YMaximum);
  // Percent axes tick every 20; minute axes take MinuteStep of the top, or let the axis choose
  // when that is 0.
  values.SetIncrement(percent ? 20 : MinuteStep(summary.YMaximum));
  values.Title = QString::fromStdString(title);
  for (const TSummaryPoint& p : points) series.AddXY(p.X, p.Y, QString(), series.SeriesColor());
  chart.Invalidate();
}

// Fixes both axes by hand, with text labels on the block axis, so that the label handler set in
// BuildGraphPanel supplies them. ShowBlockChart later overrides the ranges with the summary's.
void SetUpChart(TChart& chart, TLineSeries& series, const char* title, const QColor& colour, double valueMinimum,
                double valueMaximum, double blockMinimum) {
  chart.Title.Text = {title};
  chart.Legend.Visible = false;
  TChartAxis& values = chart.LeftAxis();
  values.SetAutomatic(false);
  values.SetMinMax(valueMinimum, valueMaximum);
  values.SetIncrement(20);
  values.Title = title;
  TChartAxis& blocks = chart.BottomAxis();
  blocks.SetAutomatic(false);
  blocks.SetMinMax(blockMinimum, 25);
  blocks.SetIncrement(1);
  blocks.LabelStyle = TAxisLabelStyle::Text;
  // A day of hour blocks labelled with clock times fits only upright.
  blocks.LabelsAngle = 90;
  series.Title = title;
  series.SetSeriesColor(colour);
  series.Pointer.Style = TPointerStyle::Circle;
  chart.AddSeries(&series);
}

}  // namespace

// PFile, PiezoHeader, Scores and CurrentEpoch are references into the session, so every read and
// write here acts on the session's own data.
TSleepScoreForm::TSleepScoreForm(TSleepSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SleepScoreForm", "Sleep Score", {906, 578}),
      Session(session),
      PFile(session.PFile),
      PiezoHeader(session.PiezoHeader),
      Scores(session.Scores),
      CurrentEpoch(session.CurrentEpoch) {
  auto* root = new QVBoxLayout(ScrollingClientArea());
  BuildCommandPanel();
  PageControl1 = NewControl<QTabWidget>("PageControl1");
  TabSheet1 = BuildSummaryPage();
  TabSheet2 = NewControl<QWidget>("TabSheet2");
  FileSG = NewControl<TStringGrid>("FileSG");
  FileSG->SetColCount(2);
  FileSG->SetRowCount(20);
  FileSG->SetColWidth(0, 120);
  FileSG->SetColWidth(1, 360);
  FileSG->setToolTip("File information");
  auto* fileLayout = new QVBoxLayout(TabSheet2);
  fileLayout->addWidget(FileSG);
  PageControl1->addTab(TabSheet1, "Data Summary");
  PageControl1->addTab(TabSheet2, "File Information");
  root->addWidget(CommandPanel);
  root->addWidget(PageControl1, 1);
  // Subscribing last means a Scores notice, which runs ShowSleepSummary, only ever reaches
  // controls that are already built.
  subscription_ = Session.OnNews([this](TSleepNews news) { SessionChanged(news); });
}

void TSleepScoreForm::BuildCommandPanel() {
  CommandPanel = NewControl<QWidget>("CommandPanel");
  FileSaveBitBtn = NewControl<QPushButton>("FileSaveBitBtn", "Save");
  FileSaveBitBtn->setToolTip("Save Score");
  BitBtn1 = NewControl<QPushButton>("BitBtn1", "Copy");
  ScoreBitBtn = NewControl<QPushButton>("ScoreBitBtn", "Auto Score");
  RawDataButton = NewControl<QPushButton>("RawDataButton", "Raw Data");
  ScoreDataButton = NewControl<QPushButton>("ScoreDataButton", "Score Data");
  SegmentInfoButton = NewControl<QPushButton>("SegmentInfoButton", "Segment Info");
  CurrentStaticText = NewControl<QLabel>("CurrentStaticText");
  auto* commands = new QHBoxLayout(CommandPanel);
  commands->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {FileSaveBitBtn, BitBtn1, ScoreBitBtn, RawDataButton, ScoreDataButton, SegmentInfoButton})
    commands->addWidget(button);
  commands->addWidget(CurrentStaticText, 1);
  OnClick(FileSaveBitBtn, [this] { FileSaveBitBtnClick(); });
  OnClick(BitBtn1, [this] { BitBtn1Click(); });
  OnClick(ScoreBitBtn, [this] { ScoreBitBtnClick(); });
  OnClick(RawDataButton, [this] { RawDataButtonClick(); });
  OnClick(ScoreDataButton, [this] {
    // The window that opens is linked from outside; while a handler is empty, its button does
    // nothing.
    if (OpenScoreData) OpenScoreData();
  });
  OnClick(SegmentInfoButton, [this] {
    if (OpenSegmentInfo) OpenSegmentInfo();
  });

  // Copy shows this menu; each entry copies one of the summary table, the wake chart or the sleep
  // chart.
  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  CopyPopupMenu->addAction("Copy Summary to Clipboard", this, [this] { CopySummaryToClipboard1Click(); });
  CopyPopupMenu->addAction("Copy Wake Plot to Clipboard", this, [this] { CopyWakePlotToClipboard1Click(); });
  CopyPopupMenu->addAction("Copy Sleep Plot to  Clipboard", this, [this] { CopySleepPlotToClipboard1Click(); });
  // Commands stay disabled until OpenPiezoFile loads a recording, and ClosePiezoFile disables them
  // again.
  CommandPanel->setEnabled(false);
}

QWidget* TSleepScoreForm::BuildSummaryPage() {
  auto* page = NewControl<QWidget>("TabSheet1");
  auto* left = new QVBoxLayout;
  left->addWidget(BuildRangePanel());

  auto* options = NewControl<QWidget>("SummaryOptionPanel");
  auto* optionRow = new QHBoxLayout(options);
  optionRow->setContentsMargins(0, 0, 0, 0);
  BlockSizeLabel = NewControl<QLabel>("BlockSizeLabel", "Summary Block  Size (min) ");
  BlockSizeUpDown = NewTypedUpDown("BlockSizeUpDown", 2, 1440, 60, "Summary block size in minutes");
  BlockSizeUpDown->setSingleStep(2);
  BlockSizeLabel->setBuddy(BlockSizeUpDown);
  MinuteRadioButton = NewControl<QRadioButton>("MinuteRadioButton", "Minutes");
  PercentRadioButton = NewControl<QRadioButton>("PercentRadioButton", "Percent of time");
  PercentRadioButton->setChecked(true);
  optionRow->addWidget(BlockSizeLabel);
  optionRow->addWidget(BlockSizeUpDown);
  optionRow->addSpacing(12);
  optionRow->addWidget(MinuteRadioButton);
  optionRow->addWidget(PercentRadioButton);
  optionRow->addStretch();
  // Each option change redraws the summary; ShowSleepSummary ignores it while no recording is
  // loaded.
  BlockSizeUpDown->OnChange([this] { ShowSleepSummary(); });
  OnClick(MinuteRadioButton, [this] { ShowSleepSummary(); });
  OnClick(PercentRadioButton, [this] { ShowSleepSummary(); });
  left->addWidget(options);

  // These five rows are only a starting size: ShowSleepSummary resizes the table to the summary it
  // fills in.
  SummarySG = NewControl<TResultGrid>("SummarySG");
  SummarySG->SetColCount(6);
  SummarySG->SetRowCount(5);
  SummarySG->SetFixedCols(1);
  SummarySG->SetFixedRows(1);
  const int widths[] = {46, 46, 66, 78, 78, 58};
  for (int c = 0; c < 6; ++c) SummarySG->SetColWidth(c, widths[c]);
  SummarySG->SetRangeSelect(true);
  SummarySG->setToolTip("Wake and sleep per block");
  left->addWidget(SummarySG, 1);

  auto* row = new QHBoxLayout(page);
  row->addLayout(left, 0);
  row->addWidget(BuildGraphPanel(), 1);
  return page;
}

QWidget* TSleepScoreForm::BuildRangePanel() {
  AnalysisHeaderPanel = NewControl<QGroupBox>("AnalysisHeaderPanel", "   Recording Time and Analysis Range ");
  auto* grid = new QGridLayout(AnalysisHeaderPanel);
  Label14 = NewControl<QLabel>("Label14", "Data Analysis            DD         HH       MM        SS");
  grid->addWidget(Label14, 0, 0, 1, 2);

  RecordingSpan = NewTypedSpan("R", {0, 0, 0, 0}, "Recording length");
  DelaySpan = NewTypedSpan("Delay", {100, 59, 59, 50}, "Analysis delay", 10);
  AnalysisSpan = NewTypedSpan("Analysis", {100, 23, 59, 59}, "Analysis length");
  RecordingSpan->NameFields(RDayUpDown, RHourUpDown, RMinUpDown, RSecUpDown);
  DelaySpan->NameFields(DelayDayUpDown, DelayHourUpDown, DelayMinUpDown, DelaySecUpDown);
  AnalysisSpan->NameFields(AnalysisDayUpDown, AnalysisHourUpDown, AnalysisMinUpDown, AnalysisSecUpDown);

  Label6 = NewControl<QLabel>("Label6", "Recording Length");
  AnalysisDelayLabel = NewControl<QLabel>("AnalysisDelayLabel", "Analysis Delay");
  Label13 = NewControl<QLabel>("Label13", "Analysis Length ");
  const std::pair<QLabel*, TDurationUpDown*> rows[] = {
      {Label6, RecordingSpan}, {AnalysisDelayLabel, DelaySpan}, {Label13, AnalysisSpan}};
  for (int r = 0; r < 3; ++r) {
    auto [label, span] = rows[r];
    // The label's mnemonic moves the focus to the day field of its span.
    label->setBuddy(span->Day);
    grid->addWidget(label, r + 1, 0);
    grid->addWidget(span, r + 1, 1);
  }
  // The table follows the delay at once, so that it never shows another
  // range than the controls; without a recording there is no range to check.
  DelaySpan->OnChange([this] {
    if (!Session.Loaded) return;
    SetAnalysisRange();
    ShowSleepSummary();
  });
  return AnalysisHeaderPanel;
}

QWidget* TSleepScoreForm::BuildGraphPanel() {
  GraphPanel = NewControl<QWidget>("GraphPanel");
  auto* column = new QVBoxLayout(GraphPanel);
  column->setContentsMargins(0, 0, 0, 0);
  WakeChart = NewControl<TChart>("WakeChart");
  SleepChart = NewControl<TChart>("SleepChart");
  WakeChart->setToolTip("Wake per block");
  SleepChart->setToolTip("Sleep per block");
  SetUpChart(*WakeChart, Series1, "Wake", Qt::red, kWakeMinimumPercent, 105, 0);
  SetUpChart(*SleepChart, Series5, "Sleep", Qt::blue, 0, 100, -1);
  for (TChart* chart : {WakeChart, SleepChart}) {
    // Only labels of the block axis with a valid index are replaced. The radio buttons are read
    // each time a label is asked for, not when the handler is set, so creating them further down
    // is in order.
    chart->OnGetAxisLabel = [this, chart](TChart&, TChartAxis& axis, TChartSeries*, int index, QString& text) {
      if (&axis != &chart->BottomAxis() || index < 0) return;
      const TTickLabel mode = BlockRadioButton->isChecked()       ? TTickLabel::Block
                              : ElapseTimeRadioButton->isChecked() ? TTickLabel::ElapsedTime
                                                                   : TTickLabel::RealTime;
      // Only indices divisible by the stride get text: with a stride of 6, blocks 0, 6, 12 and so
      // on are labelled. The text comes from the summary table for the chosen tick mode.
      text = index % LabelStride(*chart) == 0 ? QString::fromStdString(TickLabelOf(SummarySG->Table(), mode, index))
                                            : QString();
    };
    column->addWidget(chart, 1);
  }

  Panel5 = NewControl<QGroupBox>("Panel5", "          X-axis Tick Label");
  BlockRadioButton = NewControl<QRadioButton>("BlockRadioButton", "Block");
  ElapseTimeRadioButton = NewControl<QRadioButton>("ElapseTimeRadioButton", "Elapse Time");
  RealTimeRadioButton = NewControl<QRadioButton>("RealTimeRadioButton", "Real Time");
  BlockRadioButton->setChecked(true);
  auto* ticks = new QHBoxLayout(Panel5);
  for (QRadioButton* radio : {BlockRadioButton, ElapseTimeRadioButton, RealTimeRadioButton}) {
    ticks->addWidget(radio);
    // Changing the tick mode redraws the summary so that the charts ask for their labels again.
    OnClick(radio, [this] { ShowSleepSummary(); });
  }
  ticks->addStretch();
  column->addWidget(Panel5);
  return GraphPanel;
}

bool TSleepScoreForm::OpenPiezoFile(const QString& fileName) {
  // False from the save means the user keeps hand scores that could not be saved, so the loaded
  // recording stays.
  if (!SaveBeforeDropping()) return false;
  // The busy cursor lasts until this function returns.
  const TBusyCursor busy;
  const TPiezoLoadResult result = Session.Load(LocalPath(fileName));
  if (!result.Loaded) {
    ReportRefusedPiezoFile(fileName, result.Message);
    return false;
  }
  // ShowFileInfo sets the analysis length to the whole recording before SetAnalysisRange reads the
  // up-downs, so the new range covers the recording after the delay as it stands. Only then are
  // the score file's states read.
  setWindowTitle(fileName);
  ShowFileInfo();
  SetAnalysisRange();
  const TScoreFileResult scoreFile = Session.ReadScores();
  CommandPanel->setEnabled(true);
  // Both messages come after the commands are enabled and the scores are read, so the window is
  // already usable behind them.
  if (!result.Notice.empty()) MessageBox(QString::fromStdString(result.Notice), "Message");
  // Only a refused score file is reported; every other result of the read is silent.
  if (scoreFile.State == TScoreFileState::Refused)
    MessageBox("The score file " + Shown(Session.ScoreFileName) + " is not used; the automatic scores stand.\n" +
                   QString::fromStdString(scoreFile.Problem),
               "Message");
  return true;
}

void TSleepScoreForm::SessionChanged(TSleepNews news) {
  // Only new scores change what this window shows; other news is ignored.
  if (news == TSleepNews::Scores) ShowSleepSummary();
}

void TSleepScoreForm::ReportRefusedPiezoFile(const QString& fileName, const std::string& problem) {
  const QString text = QString::fromStdString(problem);
  // The loader's own message for a file that cannot be opened stands alone.
  MessageBox(problem == kCannotOpenPiezoFile ? text : text + "\n" + fileName, "Message");
}

void TSleepScoreForm::ShowFileInfo() {
  const TPiezoFileInfo& info = Session.FileInfo;
  FileSG->Clear();
  // Row 1 shows the session's short name, rows from 10 on are decoded from Windows-1252, and the
  // other rows are shown as they are.
  constexpr int kNameRow = 1, kFirstTextRow = 10;
  for (int row = 0; row < int(info.Rows.size()); ++row) {
    FileSG->SetCell(0, row, info.Rows[size_t(row)][0]);
    const std::string& value = info.Rows[size_t(row)][1];
    // The header's texts are Windows-1252; the name is the path as the system spells it.
    FileSG->SetCell(1, row,
                    row == kNameRow         ? Session.PiezoShortName
                    : row >= kFirstTextRow ? Cp1252ToUtf8(value)
                                           : value);
  }

  const TLengthParts& length = info.Length;
  const std::array<TUpDown*, 4> recording = {RDayUpDown, RHourUpDown, RMinUpDown, RSecUpDown};
  const int parts[] = {length.Days, length.Hours, length.Minutes, length.Seconds};
  // Each recording part gets a range whose lowest and highest values are that part, so the
  // recording length shows but cannot be changed.
  for (int i = 0; i < 4; ++i) recording[size_t(i)]->SetRange(int16_t(parts[i]), int16_t(parts[i]));
  RecordingSpan->SetSeconds(PFile.LengthSeconds);
  // The analysis length starts as the whole recording; the user can shorten it afterwards.
  AnalysisSpan->SetSeconds(PFile.LengthSeconds);
}

void TSleepScoreForm::SetAnalysisRange() {
  if (!Session.SetAnalysisRange(SpanParts(*DelaySpan), SpanParts(*AnalysisSpan)))
    MessageBox("Sleep Analysis Range Exceeds Data Length", "Message");
}

void TSleepScoreForm::AutoScore() {
  // The range is read from the up-downs first, so automatic scoring covers what the controls show.
  SetAnalysisRange();
  Session.AutoScore();
}

void TSleepScoreForm::ShowSleepSummary() {
  // A closed recording shows nothing until the next one is loaded.
  if (!Session.Loaded) return;
  const TSummaryUnit unit = PercentRadioButton->isChecked() ? TSummaryUnit::Percent : TSummaryUnit::Minutes;
  // Built from scratch from the session's scores each time; nothing of an earlier summary is kept.
  const TSleepSummary summary = BuildSleepSummary(Scores, BlockSizeUpDown->Position(), unit);
  // The table is resized to the new summary before it is cleared and filled, so that no rows of a
  // longer earlier summary remain.
  SummarySG->SetRowCount(summary.Table.RowCount());
  SummarySG->Clear();
  SummarySG->Fill(summary.Table);

  const bool percent = unit == TSummaryUnit::Percent;
  ShowBlockChart(*WakeChart, Series1, summary.Wake, summary.WakeTitle, kWakeMinimumPercent, percent, summary);
  ShowBlockChart(*SleepChart, Series5, summary.Sleep, summary.SleepTitle, 0, percent, summary);
}

bool TSleepScoreForm::ClosePiezoFile() {
  if (!SaveBeforeDropping()) return false;
  // Removing the series empties the charts; ShowBlockChart adds them back when the next
  // recording's summary is shown.
  WakeChart->RemoveAllSeries();
  SleepChart->RemoveAllSeries();
  SummarySG->Clear();
  FileSG->Clear();
  setWindowTitle("Sleep Score");
  CommandPanel->setEnabled(false);
  // The session is closed only after the window has let go of what it showed.
  Session.Close();
  return true;
}

void TSleepScoreForm::SaveScoreFile() {
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.FileName = Shown(Session.ScoreFileName);
  dialog.DefaultExt = "psf";
  dialog.Filter = "Piezo Score File (*.psf)|*.psf";
  dialog.FilterIndex = 1;
  // A cancelled dialog or a declined warning returns before anything changes, including the
  // session's score file name.
  if (!dialog.Execute() || !ConfirmScoreFileName(dialog.FileName)) return;
  // The chosen name becomes the session's score file name before the scores are written.
  Session.ScoreFileName = LocalPath(dialog.FileName);
  // One state per epoch of the scoring parameters is written.
  StoreScoreFile(dialog.FileName, Scores.Params.EpochCount());
}

bool TSleepScoreForm::ConfirmScoreFileName(const QString& fileName) {
  const std::string& piezo = Session.PiezoFileName;
  // No question is asked when the lookup that opening the recording uses would find the chosen
  // file.
  if (ScoreFileLookupFinds(piezo, LocalPath(fileName))) return true;
  const QString found = Shown(ScoreFileNameOf(piezo));
  return MessageBox("Scores saved as " + fileName + " are not read when " + Shown(Session.PiezoShortName) +
                        " is opened again: it reads its scores from " + found + ". Save them there all the same?",
                    "Message", mbYes | mbNo) == mbYes;
}

bool TSleepScoreForm::StoreScoreFile(const QString& fileName, int64_t stateCount) {
  // The global qualifier is needed because, inside a member, the unqualified name would find this
  // member function instead of the free function.
  return ::StoreScoreFile(Session, fileName, stateCount);
}

bool TSleepScoreForm::SaveHandScores() { return ::SaveHandScores(Session); }

bool TSleepScoreForm::SaveBeforeDropping() { return ::SaveBeforeDropping(Session); }

void TSleepScoreForm::FileSaveBitBtnClick() {
  SaveScoreFile();
  ClearActiveControl();
}

void TSleepScoreForm::ScoreBitBtnClick() {
  const int unlike = Session.EpochsUnlikeAutoScore();
  // Asks only when some epoch differs from its automatic score; the default button is No, and any
  // answer but Yes leaves every score as it is. For example, with one differing epoch the message
  // says "differ in 1 epoch".
  if (unlike > 0 &&
      MessageBox("Epochs of " + Shown(Session.PiezoShortName) +
                     " were scored by hand: the automatic scores differ in " + QString::number(unlike) +
                     (unlike == 1 ? " epoch" : " epochs") +
                     ". Auto Score replaces every score with the automatic one. Replace them?",
                 "Message", mbYes | mbNo, TMessageIcon::None, mbNo) != mbYes)
    return;
  AutoScore();
}

// CurrentEpoch is the session's own current epoch, so this moves the session to the epoch it
// already holds.
void TSleepScoreForm::ShowSegmentInfo() { Session.MoveToEpoch(CurrentEpoch); }

// Mapping the point (0, button height) places the menu's top left corner at the button's bottom
// left corner.
void TSleepScoreForm::BitBtn1Click() { CopyPopupMenu->popup(BitBtn1->mapToGlobal(QPoint(0, BitBtn1->height()))); }

void TSleepScoreForm::CopySummaryToClipboard1Click() {
  SummarySG->CopyToClipboard();
  ClearActiveControl();
}

void TSleepScoreForm::CopyWakePlotToClipboard1Click() {
  WakeChart->CopyToClipboard();
  ClearActiveControl();
}

void TSleepScoreForm::CopySleepPlotToClipboard1Click() {
  SleepChart->CopyToClipboard();
  ClearActiveControl();
}

void TSleepScoreForm::RawDataButtonClick() {
  if (OpenRawData) OpenRawData();
}

// focusWidget can return null when nothing in the window has the focus; nothing is cleared then.
void TSleepScoreForm::ClearActiveControl() {
  if (QWidget* focused = focusWidget()) focused->clearFocus();
}
