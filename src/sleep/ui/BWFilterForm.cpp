/*
 * Builds the Butterworth filter window and runs its filters over a generated test signal. The
 * constructor lays out a toolbar, a grid of four filter rows (radio, order, sample rate, two
 * cut-offs) and a data panel with a component grid and two charts. Test Data fills the grid and
 * builds Samples from it. Initialize designs the checked row's filter into Order, SampleRate and
 * the cut-offs. Run designs it too and, once samples exist, filters Samples in place and draws
 * them in the lower chart, so a repeated Run filters the already filtered signal until Test Data
 * is pressed again.
 */
#include "sleep/ui/BWFilterForm.h"

#include "common/signal/BWDesignCheck.h"
#include "common/signal/FilterTestSignal.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/Conversions.h"
#include "platform/DialogSeam.h"
#include "platform/Handlers.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

TBWFilterForm* BWFilterForm = nullptr;

namespace {

// A cut-off field's number; text that is not one is refused naming the field,
// as five of them sit side by side.
double CutoffOf(const QLineEdit* field) {
  try {
    // The conversion error is rethrown with the field's tooltip appended, so a bad entry names its
    // field, e.g. "Band-pass lower edge (Hz)".
    return StrToFloat(field->text());
  } catch (const EPlatformError& error) {
    throw EPlatformError(error.Message() + " in \"" + field->toolTip() + "\"");
  }
}

// The same button gives the same signal.
constexpr uint32_t kTestSignalSeed = 2026;

TUpDown* NewOrderUpDown(const char* name, int16_t step, int16_t position, const QString& holds) {
  auto* upDown = NewUpDown(name, step, 16, position, step);
  // The tooltip names the row, since the grid's cells carry only column headings.
  upDown->setToolTip(holds);
  return upDown;
}

TUpDown* NewRateUpDown(const char* name, const QString& holds) {
  // All four rate controls get identical arguments, so the rows differ only in their tooltips.
  auto* upDown = NewUpDown(name, 100, 1000, 128, 100);
  upDown->setToolTip(holds);
  return upDown;
}

QLineEdit* NewCutoffEdit(const char* name, const char* text, const QString& holds) {
  auto* edit = NewControl<QLineEdit>(name, text);
  edit->setToolTip(holds);
  return edit;
}

QLineEdit* NewUnusedCutoffEdit(const char* name) {
  // Fills the cut-off cell that a low- or high-pass row has no use for, keeping the five columns
  // aligned; it is disabled and DesignSelectedFilter never reads it.
  auto* edit = NewControl<QLineEdit>(name, "None");
  edit->setEnabled(false);
  edit->setToolTip("Not used by this filter");
  return edit;
}

void SetUpChart(TChart& chart, TFastLineSeries& series, const char* title, const QColor& colour) {
  chart.Title.Text = {title};
  chart.Legend.Visible = false;
  TChartAxis& values = chart.LeftAxis();
  values.SetAutomatic(false);
  // The value axis is fixed rather than scaled to the data, so both charts share one scale and the
  // filtered trace can be compared with the original by eye.
  values.SetMinMax(-201, 200);
  values.Title = "uV";
  chart.BottomAxis().Title = "Sample";
  series.SetSeriesColor(colour);
  chart.AddSeries(&series);
}

// The first half of the samples, and the one after, as the chart shows them.
void ShowSamples(TChart& chart, TFastLineSeries& series, const std::vector<double>& samples, int count) {
  series.Clear();
  // With count 256, shown is 129, so samples 0 to 128 are drawn. The size check stops earlier if
  // Samples holds fewer values.
  const int shown = count / 2 + 1;
  for (int i = 0; i < shown && i < int(samples.size()); ++i) series.AddXY(i, samples[size_t(i)]);
  // The series was changed behind the chart's back, so it is told to repaint.
  chart.Invalidate();
}

bool Refused(const std::string& problem) {
  // An empty problem text means the design is within bounds; otherwise the text is shown and true
  // tells the caller to stop.
  if (problem.empty()) return false;
  MessageBox(QString::fromStdString(problem), "Butterworth Filter");
  return true;
}

}  // namespace

TBWFilterForm::TBWFilterForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "BWFilterForm", "Butterworth Filter", {800, 600}) {
  // Top to bottom: toolbar, filter panel, data panel. Only the data panel takes spare height,
  // through stretch 1.
  auto* root = new QVBoxLayout(ScrollingClientArea());
  BuildToolBar();
  BuildFilterPanel();
  root->addWidget(ToolBar1);
  root->addWidget(FilterPanel);
  root->addWidget(BuildDataPanel(), 1);
}

void TBWFilterForm::BuildToolBar() {
  ToolBar1 = NewControl<QWidget>("ToolBar1");
  RunButton = NewControl<QPushButton>("RunButton", "Run");
  TestDataButton = NewControl<QPushButton>("TestDataButton", "Test Data");
  ClearButton = NewControl<QPushButton>("ClearButton", "Clear Data");
  InitializeButton = NewControl<QPushButton>("InitializeButton", "Initialize");
  auto* row = new QHBoxLayout(ToolBar1);
  row->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {RunButton, TestDataButton, ClearButton, InitializeButton}) row->addWidget(button);
  row->addStretch();
  OnClick(RunButton, [this] { RunButtonClick(); });
  OnClick(TestDataButton, [this] { TestDataButtonClick(); });
  OnClick(ClearButton, [this] { ClearButtonClick(); });
  OnClick(InitializeButton, [this] { InitializeButtonClick(); });
}

void TBWFilterForm::BuildFilterPanel() {
  FilterPanel = NewControl<QWidget>("FilterPanel");
  auto* grid = new QGridLayout(FilterPanel);
  grid->setContentsMargins(0, 0, 0, 0);
  const char* const headings[] = {"Filter Selection", "Orders", "S Rate (Hz)", "Low Cutoff (Hz)",
                                  "High Cutoff (Hz)"};
  const char* const headingNames[] = {"FilterSelectionLabel", "OrdersLabel", "SRateLabel", "LowCutoffLabel",
                                      "HighCutoffLabel"};
  // Headings fill row 0; the four filter rows below them take rows 1 to 4.
  for (int c = 0; c < 5; ++c) grid->addWidget(NewControl<QLabel>(headingNames[c], headings[c]), 0, c);

  LowPassRadioButton = NewControl<QRadioButton>("LowPassRadioButton", "Low Pass");
  HighPassRadioButton = NewControl<QRadioButton>("HighPassRadioButton", "High Pass");
  BandPassRadioButton = NewControl<QRadioButton>("BandPassRadioButton", "Band Pass");
  StopPassRadioButton = NewControl<QRadioButton>("StopPassRadioButton", "Band Stop");
  // The four radio buttons end up as siblings in FilterPanel's grid, and Qt radio buttons are
  // exclusive among siblings, so band pass starts as the one selected row.
  BandPassRadioButton->setChecked(true);

  // Band filters are built of fourth-order sections, so their orders go in fours.
  LowPassOrderUpDown = NewOrderUpDown("LowPassOrderUpDown", 2, 8, "Low-pass order");
  HighPassOrderUpDown = NewOrderUpDown("HighPassOrderUpDown", 2, 8, "High-pass order");
  BandPassOrderUpDown = NewOrderUpDown("BandPassOrderUpDown", 4, 8, "Band-pass order");
  StopPassOrderUpDown = NewOrderUpDown("StopPassOrderUpDown", 4, 12, "Band-stop order");
  LPRateUpDown = NewRateUpDown("LPRateUpDown", "Low-pass sample rate (Hz)");
  HPRateUpDown = NewRateUpDown("HPRateUpDown", "High-pass sample rate (Hz)");
  BPRateUpDown = NewRateUpDown("BPRateUpDown", "Band-pass sample rate (Hz)");
  SPRateUpDown = NewRateUpDown("SPRateUpDown", "Band-stop sample rate (Hz)");

  LPassCutoffNumIO = NewCutoffEdit("LPassCutoffNumIO", "30", "Low-pass cut-off (Hz)");
  HPassCutoffNumIO = NewCutoffEdit("HPassCutoffNumIO", "20", "High-pass cut-off (Hz)");
  BandPassLowCutoffNumIO = NewCutoffEdit("BandPassLowCutoffNumIO", "0.3", "Band-pass lower edge (Hz)");
  BandPassHighCutoffNumIO = NewCutoffEdit("BandPassHighCutoffNumIO", "30", "Band-pass upper edge (Hz)");
  // The band-stop row takes its upper edge from the low-cutoff column.
  StopLowCutoffNumIO = NewCutoffEdit("StopLowCutoffNumIO", "52", "Band-stop upper edge (Hz)");
  StopHighCutoffNumIO = NewCutoffEdit("StopHighCutoffNumIO", "48", "Band-stop lower edge (Hz)");

  struct TRow {
    QRadioButton* Radio;
    TUpDown* Order;
    TUpDown* Rate;
    QLineEdit* Low;
    QLineEdit* High;
  };
  // Cells are listed in column order. The unused cells put the low-pass cut-off under "High
  // Cutoff" and the high-pass cut-off under "Low Cutoff".
  const TRow rows[] = {
      {LowPassRadioButton, LowPassOrderUpDown, LPRateUpDown, NewUnusedCutoffEdit("LPassLowCutoffEdit"),
       LPassCutoffNumIO},
      {HighPassRadioButton, HighPassOrderUpDown, HPRateUpDown, HPassCutoffNumIO,
       NewUnusedCutoffEdit("HPassHighCutoffEdit")},
      {BandPassRadioButton, BandPassOrderUpDown, BPRateUpDown, BandPassLowCutoffNumIO, BandPassHighCutoffNumIO},
      {StopPassRadioButton, StopPassOrderUpDown, SPRateUpDown, StopLowCutoffNumIO, StopHighCutoffNumIO},
  };
  for (int r = 0; r < 4; ++r) {
    const TRow& row = rows[r];
    QWidget* const cells[] = {row.Radio, row.Order, row.Rate, row.Low, row.High};
    for (int c = 0; c < 5; ++c) grid->addWidget(cells[c], r + 1, c);
  }
  // All five columns share the panel's width equally.
  for (int c = 0; c < 5; ++c) grid->setColumnStretch(c, 1);
}

QWidget* TBWFilterForm::BuildDataPanel() {
  auto* panel = NewControl<QWidget>("DataPanel");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  TestDataSG = NewControl<TStringGrid>("TestDataSG");
  TestDataSG->SetColCount(3);
  TestDataSG->SetRowCount(204);
  TestDataSG->SetColWidth(0, 84);
  TestDataSG->SetColWidth(1, 64);
  TestDataSG->SetColWidth(2, 72);
  TestDataSG->setToolTip("Test data: the signal's components");
  TestDataSG->setFixedWidth(250);
  row->addWidget(TestDataSG);

  ChartPanel = NewControl<QWidget>("ChartPanel");
  auto* charts = new QVBoxLayout(ChartPanel);
  charts->setContentsMargins(0, 0, 0, 0);
  Chart1 = NewControl<TChart>("Chart1");
  Chart2 = NewControl<TChart>("Chart2");
  Chart1->setToolTip("The test signal");
  Chart2->setToolTip("The test signal filtered");
  SetUpChart(*Chart1, Series1, "Original EEG Data", Qt::red);
  SetUpChart(*Chart2, Series2, "Filtered EEG Data", Qt::blue);
  // Each chart takes half the panel's height.
  charts->addWidget(Chart1, 1);
  charts->addWidget(Chart2, 1);
  row->addWidget(ChartPanel, 1);
  return panel;
}

bool TBWFilterForm::DesignSelectedFilter() {
  // Order and SampleRate are members, so the last design's settings stay on the form after the
  // call.
  const auto readRow = [this](const TUpDown* order, const TUpDown* rate) {
    Order = order->Position();
    SampleRate = rate->Position();
  };
  const auto designLowHigh = [this](auto& filter, double cutoff) {
    // The bounds check runs first; Design is called only when it reports no problem, and Design's
    // own result becomes the return value.
    return !Refused(BWDesignProblem(Order, SampleRate, cutoff)) && filter.Design(Order, SampleRate, cutoff);
  };
  const auto designBand = [this](auto& filter, const QLineEdit* upper, const QLineEdit* lower) {
    // The lower edge is read first, so when both fields are bad the lower one's error is raised
    // and neither cut-off changes. In both band rows Cutoff1 holds the upper edge and Cutoff2 the
    // lower.
    Cutoff2 = CutoffOf(lower);
    Cutoff1 = CutoffOf(upper);
    return !Refused(BWBandDesignProblem(Order, SampleRate, Cutoff1, Cutoff2)) &&
           filter.Design(Order, SampleRate, Cutoff1, Cutoff2);
  };
  if (LowPassRadioButton->isChecked()) {
    readRow(LowPassOrderUpDown, LPRateUpDown);
    // The low-pass cut-off goes into Cutoff1 and the high-pass one into Cutoff2, so Cutoff1 always
    // holds an upper limit and Cutoff2 a lower one, as in the band rows.
    Cutoff1 = CutoffOf(LPassCutoffNumIO);
    return designLowHigh(LowPass, Cutoff1);
  }
  if (HighPassRadioButton->isChecked()) {
    readRow(HighPassOrderUpDown, HPRateUpDown);
    Cutoff2 = CutoffOf(HPassCutoffNumIO);
    return designLowHigh(HighPass, Cutoff2);
  }
  if (BandPassRadioButton->isChecked()) {
    readRow(BandPassOrderUpDown, BPRateUpDown);
    // For band pass, the high-cutoff column is the upper edge and the low-cutoff column the lower.
    return designBand(BandPass, BandPassHighCutoffNumIO, BandPassLowCutoffNumIO);
  }
  // The band-stop row's low-cutoff column holds its upper edge.
  readRow(StopPassOrderUpDown, SPRateUpDown);
  // Band stop is reached when none of the other three rows is checked.
  return designBand(BandStop, StopLowCutoffNumIO, StopHighCutoffNumIO);
}

void TBWFilterForm::ApplySelectedFilter() {
  // The filters work on the raw buffer in place for SampleCount values. RunButtonClick calls this
  // only after test data have made SampleCount positive.
  double* data = Samples.data();
  if (LowPassRadioButton->isChecked())
    LowPass.Filter(SampleCount, data);
  else if (HighPassRadioButton->isChecked())
    HighPass.Filter(SampleCount, data);
  else if (BandPassRadioButton->isChecked())
    BandPass.Filter(SampleCount, data);
  else
    BandStop.Filter(SampleCount, data);
  // Only the lower chart is redrawn; the upper one keeps the original signal.
  ShowSamples(*Chart2, Series2, Samples, SampleCount);
}

void TBWFilterForm::RunButtonClick() {
  // Designing first means a refused or failed design leaves Samples untouched. The design is
  // redone on each Run from the controls as they stand, and a cut-off that is not a number throws
  // out of here.
  if (DesignSelectedFilter() && SampleCount > 0) ApplySelectedFilter();
}

// Designs only: bad settings are reported without the signal being touched.
void TBWFilterForm::InitializeButtonClick() { DesignSelectedFilter(); }

void TBWFilterForm::TestDataButtonClick() {
  const TTextTable table = FilterTestDataTable();
  TestDataSG->Clear();
  TestDataSG->Fill(table);
  SampleCount = kTestSignalSampleCount;
  // This rate is used to generate the signal; the next design replaces SampleRate with the checked
  // row's rate control.
  SampleRate = kTestSignalSampleRate;
  // The components are read back from the grid, as it shows them.
  Samples = FilterTestSignal(TestDataSG->Table(), SampleCount, SampleRate, Pi, kTestSignalSeed);
  // Only the upper chart is redrawn; the lower one keeps the last filtered trace until the next
  // Run.
  ShowSamples(*Chart1, Series1, Samples, SampleCount);
}

// Empties only the component grid. Samples, SampleCount and both charts are kept, so Run still
// filters the last signal.
void TBWFilterForm::ClearButtonClick() { TestDataSG->Clear(); }
