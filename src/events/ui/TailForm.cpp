/*
 * Runs the tail suspension window: loading a file, reading the analysis parameters, computing
 * immobility per block, and showing it as a table, a chart and a raw trace with a threshold line.
 * OpenTailFile loads TailData and File and sets SampleRate. It fills the caption and file
 * information, enables the header controls, clears old results, and then calls RunTailAnalysis.
 * RunTailAnalysis validates the parameters, analyses, and then draws the table, chart and trace in
 * that order. The amplitude threshold up-down and the vertical track bar mirror each other as 100
 * minus the percent. ResultsShown decides whether the chart gets points, and changing the start
 * time clears the results until the next Calculate.
 */
#include "events/ui/TailForm.h"

#include "common/FileName.h"
#include "events/tables/StimulationTables.h"
#include "events/tail/TailParameters.h"
#include "events/tail/TailTables.h"
#include "events/ui/EventGrid.h"
#include "events/ui/TailTraceView.h"
#include "platform/Application.h"
#include "platform/BusyCursor.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

TTailForm* TailForm = nullptr;

namespace {

// Converts a Qt path to the local 8-bit encoding that LoadTailFile and FileNamePart take.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The track bar mirrors the threshold: 100 - percent.
constexpr int kTrackBarTop = 100;

}  // namespace

TTailForm::TTailForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "TailForm", "Tail Suspension", {1000, 720}) {
  BuildHeaderPanel();
  InfoSG = NewControl<TStringGrid>("InfoSG");
  InfoSG->SetColCount(2);
  InfoSG->SetRowCount(10);
  InfoSG->SetFixedRows(1);
  InfoSG->SetColWidth(0, 130);
  InfoSG->SetColWidth(1, 150);
  InfoSG->setFixedWidth(300);
  InfoSG->setToolTip("File information");
  // The grid is fixed to four 84 px columns plus room for the frame.
  ResultsSG = NewEventGrid("ResultsSG", 4, 25, "Immobile time per block");
  ResultsSG->SetDefaultColWidth(84);
  ResultsSG->setFixedWidth(4 * 84 + 30);

  auto* results = new QHBoxLayout;
  results->addWidget(InfoSG);
  results->addWidget(ResultsSG);
  results->addWidget(BuildChartPanel(), 1);
  auto* root = new QVBoxLayout(ScrollingClientArea());
  root->addWidget(HeaderPanel);
  root->addWidget(BuildTracePanel(), 3);
  root->addLayout(results, 2);
  BuildMenus();
  // The parameters stay disabled until a file has loaded.
  HeaderPanel->setEnabled(false);
}

void TTailForm::BuildHeaderPanel() {
  HeaderPanel = NewControl<QWidget>("HeaderPanel");
  SaveBitBtn = NewControl<QPushButton>("SaveBitBtn", "Save");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  CalculateButton = NewControl<QPushButton>("CalculateButton", "Calculate");
  // The threshold runs from 1 to 50 % and starts at 5 %.
  ThresholdUpDown = NewUpDown("ThresholdUpDown", 1, 50, 5);
  // The time threshold runs from 1000 to 5000 ms in steps of 100 and starts at 2000.
  TimeThresholdUpDown = NewUpDown("TimeThresholdUpDown", 1000, 5000, 2000, 100);
  // "2,000" whatever the user's locale (the C locale omits the separator).
  TimeThresholdUpDown->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  TimeThresholdUpDown->setGroupSeparatorShown(true);
  // The data length field is read-only. After a load it shows the recording's seconds.
  DataLengthEdit = NewControl<QLineEdit>("DataLengthEdit", "360");
  DataLengthEdit->setEnabled(false);
  DataLengthEdit->setFixedWidth(60);
  // The analysis length runs from 60 to 1200 s in steps of 60 and starts at 240.
  AnalysisLengthUpDown = NewUpDown("AnalysisLengthUpDown", 60, 1200, 240, 60);
  StartTimeComboBox = NewControl<QComboBox>("StartTimeComboBox");
  StartTimeComboBox->setEditable(true);
  StartTimeComboBox->addItems({"0", "60", "120", "180"});
  // The start time list is editable, so any typed text reaches ReadTailParameters. Index 2 selects
  // "120".
  SetListIndex(StartTimeComboBox, 2);

  auto* row = new QHBoxLayout(HeaderPanel);
  row->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {SaveBitBtn, CopyBitBtn, CalculateButton}) row->addWidget(button);
  row->addSpacing(12);
  const std::pair<const char*, QWidget*> parameters[] = {
      {"Amp Threshold (%)", ThresholdUpDown},
      {"Time Threshold (ms)", TimeThresholdUpDown},
      {"Data Length  (sec)", DataLengthEdit},
      {"Analysis Length  (sec)", AnalysisLengthUpDown},
      {"Analysis Start (sec)", StartTimeComboBox},
  };
  for (const auto& [text, control] : parameters) {
    row->addWidget(LabelFor(text, control));
    row->addWidget(control);
  }
  row->addStretch();

  OnClick(CalculateButton, [this] { CalculateButtonClick(); });
  ThresholdUpDown->OnChange([this] { ThresholdUpDownChange(); });
  // Each change of the start text, typed or picked from the list, clears the shown results.
  QObject::connect(StartTimeComboBox, &QComboBox::editTextChanged, StartTimeComboBox,
                   [this] { TApplication::Guard([this] { StartTimeComboBoxChange(); }); });
}

QWidget* TTailForm::BuildTracePanel() {
  auto* traceRow = NewControl<QWidget>("TracePanel");
  Panel = NewControl<QWidget>("Panel");
  Image = new TTailTraceView(Panel);
  Image->setObjectName("Image");
  Image->setToolTip("The raw signal with the amplitude threshold line");
  (new QVBoxLayout(Panel))->setContentsMargins(0, 0, 0, 0);
  Panel->layout()->addWidget(Image);
  Panel->setMinimumHeight(240);
  // A resize redraws the trace only when one is shown, so the layout follows the panel's new size.
  OnEvent(Panel, QEvent::Resize, [this] {
    if (Image->HasTrace()) DrawTrace();
  });

  ScrollPanel = NewControl<QWidget>("ScrollPanel");
  ScrollPanel->setFixedWidth(40);
  ThTrackBar = NewControl<QSlider>("ThTrackBar", Qt::Vertical, ScrollPanel);
  ThTrackBar->setRange(0, kTrackBarTop);
  // The value is set before the change handler is connected, so at this point it does not move the
  // threshold up-down.
  ThTrackBar->setValue(85);
  // Position 0 at the top, as the threshold's 100 %.
  ThTrackBar->setInvertedAppearance(true);
  ThTrackBar->setInvertedControls(true);
  ThTrackBar->setToolTip("Amplitude threshold: 100 - percent");
  OnChange(ThTrackBar, [this] { ThTrackBarChange(); });
  OnEvent(ScrollPanel, QEvent::Resize, [this] {
    // The slider is placed by hand, 10 px in and 42 px short of the panel's foot. A panel shorter
    // than 42 px gives it zero height.
    ThTrackBar->setGeometry(10, 0, 20, std::max(0, ScrollPanel->height() - 42));
  });

  auto* row = new QHBoxLayout(traceRow);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(Panel, 1);
  row->addWidget(ScrollPanel);
  return traceRow;
}

QWidget* TTailForm::BuildChartPanel() {
  auto* page = NewControl<QWidget>("ChartPanel");
  Chart = NewControl<TChart>("Chart");
  Chart->setToolTip("Inactive time per block");
  Chart->Title.Text = {"Tail Suspension"};
  Chart->Legend.Visible = false;
  TChartAxis& inactive = Chart->LeftAxis();
  inactive.SetAutomatic(false);
  // These fixed ranges hold only until PlotTailResults sets the time axis for shown results.
  inactive.SetMinMax(0, 100);
  inactive.SetIncrement(10);
  inactive.Title = "Inactive Time (%)";
  TChartAxis& time = Chart->BottomAxis();
  time.SetAutomatic(false);
  time.SetMinMax(0, 600);
  time.SetIncrement(60);
  time.Title = "Time (Seconds)";
  Series1.SetSeriesColor(Qt::red);
  Series1.LineWidth = 2;
  Series1.Pointer.Style = TPointerStyle::Circle;
  Series1.Pointer.HorizSize = Series1.Pointer.VertSize = 2;
  Series2.SetSeriesColor(Qt::green);
  Chart->AddSeries(&Series1);
  Chart->AddSeries(&Series2);
  // A double click opens the plot settings only when the settings form exists.
  Chart->OnDblClick = [](TChart& chart) {
    if (PlotConfigForm) PlotConfigForm->ConfigureChart(&chart, NamedSeries({"Counts"}));
  };

  TimeRadioButton = NewControl<QRadioButton>("TimeRadioButton", "Time (sec)");
  PercentTimeRadioButton = NewControl<QRadioButton>("PercentTimeRadioButton", "Time (%)");
  PercentTimeRadioButton->setChecked(true);
  auto* options = new QHBoxLayout;
  for (QRadioButton* radio : {TimeRadioButton, PercentTimeRadioButton}) {
    options->addWidget(radio);
    OnClick(radio, [this] { PlotTailResults(); });
  }
  options->addStretch();
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(Chart, 1);
  column->addLayout(options);
  return page;
}

void TTailForm::BuildMenus() {
  SavePopupMenu = NewControl<QMenu>("SavePopupMenu", this);
  AddMenuItem(SavePopupMenu, "Save Results to Excel File", [this] { SaveResultstoExcelFile1Click(); });
  AddMenuItem(SavePopupMenu, "Save Results to Text File", [this] { SaveResultstoTextFile1Click(); });
  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  AddMenuItem(CopyPopupMenu, "Copy Results to Clipboard", [this] { CopyResultstoClipboard1Click(); });
  AddMenuItem(CopyPopupMenu, "Copy Plot to Clipboard", [this] { CopyPlottoClipboard1Click(); });
  // Both menus pop up at the fixed screen point (300, 200).
  OnClick(SaveBitBtn, [this] { SavePopupMenu->popup(QPoint(300, 200)); });
  OnClick(CopyBitBtn, [this] { CopyPopupMenu->popup(QPoint(300, 200)); });
}

bool TTailForm::OpenTailFile(const QString& fileName) {
  TEventReadResult result;
  {
    // The busy cursor covers only the load, so it is gone before any message box appears.
    const TBusyCursor busy;
    result = LoadTailFile(LocalPath(fileName), TailData, File);
  }
  if (!result.Read()) {
    // The window's own text names the file as the reader's do.
    const std::string message =
        result.Problem == TEventReadProblem::CannotOpen
            ? EventFileProblem(result.Problem, LocalPath(fileName), "Cannot Open Tail Suspension File").Message
            : result.Message;
    MessageBox(QString::fromStdString(message), "Message");
    return false;
  }
  // The sample rate is set before the analysis, because ReadTailParameters derives the samples per
  // block from it.
  SampleRate = kTailSampleRate;
  const std::string name = FileNamePart(LocalPath(fileName));
  setWindowTitle("Tail Suspension [" + QFile::decodeName(QByteArray::fromStdString(name)) + "]");
  DataLengthEdit->setText(QString::number(TailData.RecordingSeconds));
  InfoSG->Clear();
  // The info grid takes the header and recording length, with the sample count in the record
  // count's place.
  InfoSG->Fill(BuildStimulationFileInfo(name, "Tail Suspension (TSNT)", {File.Header, File.RecordingSeconds},
                                        File.SampleCount));
  HeaderPanel->setEnabled(true);
  // Old results, the chart and the trace are cleared before the new analysis, so a refused
  // parameter step leaves nothing from the previous file on screen.
  ClearShownResults();
  Image->Clear();
  RunTailAnalysis();
  return true;
}

bool TTailForm::ReadTailParameters() {
  const TTailControls controls{StartTimeComboBox->currentText().toStdString(), AnalysisLengthUpDown->Position(),
                               ThresholdUpDown->Position(), TimeThresholdUpDown->Position()};
  // Every control is read together and checked against the recording length; any problem is shown
  // and stops the analysis.
  const TTailParameters p = ::ReadTailParameters(controls, TailData.RecordingSeconds);
  if (!p.Problem.empty()) {
    MessageBox(QString::fromStdString(p.Problem), "Message");
    return false;
  }
  BlockLength = 60;
  // Blocks are always 60 s, so the samples per block are 60 times the sample rate.
  SamplesPerBlock = BlockLength * SampleRate;
  // The length is cut to the data after the start for this analysis only:
  // the control keeps the user's choice for later starts and later files.
  ApplyTailParameters(p, SampleRate, TailData);
  // The track bar is moved to mirror the threshold just read.
  ThTrackBar->setValue(kTrackBarTop - p.ThresholdPercent);
  return true;
}

void TTailForm::RunTailAnalysis() {
  if (!ReadTailParameters()) return;
  TailData.AnalyzeImmobility();
  // The flag is set before plotting because PlotTailResults adds points only when it is true.
  ResultsShown = true;
  ShowTailResults();
  PlotTailResults();
  DrawTrace();
}

void TTailForm::ShowTailResults() {
  const TTextTable table = BuildTailResults(TailData);
  ResultsSG->SetRowCount(table.RowCount());
  ResultsSG->Clear();
  ResultsSG->Fill(table);
}

void TTailForm::PlotTailResults() {
  Chart->RemoveAllSeries();
  PlotSeries->Clear();
  const bool seconds = TimeRadioButton->isChecked();
  Chart->LeftAxis().Title = seconds ? "Inactive (sec)" : "Inactive (%)";
  if (ResultsShown) {
    TChartAxis& time = Chart->BottomAxis();
    time.Title = "Time (minutes)";
    time.SetAutomatic(false);
    // The axis runs in minutes from the first analysed block to one past the last. Example:
    // StartBlock 2 and AnalysisBlocks 4 give an axis from 2 to 7 in steps of 1.
    time.SetMinMax(TailData.StartBlock, TailData.StartBlock + TailData.AnalysisBlocks + 1);
    time.SetIncrement(1);
    // The radio choice selects seconds or percent for each point's value.
    for (const TTailPoint& p : TailPlotPoints(TailData, seconds))
      PlotSeries->AddXY(p.X, p.Y, QString(), PlotSeries->SeriesColor());
  }
  Chart->AddSeries(PlotSeries);
  Chart->Invalidate();
}

void TTailForm::DrawTrace() {
  // The layout is sized to the current panel and the data's block count, and the polyline is built
  // to fit it.
  const TTraceLayout layout = TailTraceLayout(Panel->width(), Panel->height(), TailData.BlockCount);
  Image->ShowTrace(layout, TailTracePolyline(TailData, layout));
  DrawThresholdLine();
}

void TTailForm::DrawThresholdLine() {
  // The drawn threshold is recorded as the up-down's value at the moment it was drawn.
  DrawnThreshold = ThresholdUpDown->Position();
  Image->SetThreshold(DrawnThreshold);
}

void TTailForm::ClearShownResults() {
  ResultsShown = false;
  ResultsSG->Clear();
  PlotSeries->Clear();
  Chart->Invalidate();
}

void TTailForm::ClearTailResults() {
  InfoSG->Clear();
  ClearShownResults();
  Image->Clear();
  // The header is disabled again, so no parameters can be changed until another file loads.
  HeaderPanel->setEnabled(false);
}

// The shown results belong to the old start: they go, and nothing is shown
// until Calculate.
void TTailForm::StartTimeComboBoxChange() { ClearShownResults(); }

// Mirrors the up-down onto the track bar; for example, 5 % puts the bar at 95.
void TTailForm::ThresholdUpDownChange() { ThTrackBar->setValue(kTrackBarTop - ThresholdUpDown->Position()); }

void TTailForm::ThTrackBarChange() {
  // Example: dragging the bar to 30 asks for 70 %. If the up-down holds at its 50 % limit,
  // mirrored is 50 and the bar is sent back to 50 before any line is drawn.
  ThresholdUpDown->SetPosition(int16_t(kTrackBarTop - ThTrackBar->value()));
  // Beyond the threshold's 1-50 % the bar returns to the threshold it set.
  const int mirrored = kTrackBarTop - ThresholdUpDown->Position();
  if (ThTrackBar->value() != mirrored) {
    ThTrackBar->setValue(mirrored);
    return;
  }
  // The line is drawn only once the bar and the up-down agree.
  DrawThresholdLine();
}

void TTailForm::SaveResultstoExcelFile1Click() {
  TSaveDialog& dialog = SharedSaveDialog();
  dialog.Filter = "Excel document (*.XLS)|*.xls";
  // The proposed name is always "Test.xls". Nothing is written if the dialog is cancelled.
  dialog.FileName = "Test.xls";
  if (dialog.Execute()) ResultsSG->SaveToXLS(dialog.FileName);
}

void TTailForm::SaveResultstoTextFile1Click() { SaveGridAsTextFile(SharedSaveDialog(), *ResultsSG, "Test.txt"); }

void TTailForm::CopyResultstoClipboard1Click() { ResultsSG->CopyToClipboard(); }

void TTailForm::CopyPlottoClipboard1Click() { Chart->CopyToClipboard(); }
