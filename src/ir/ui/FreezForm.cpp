/*
 * Builds the freezing window: a stage table with a threshold, a per-minute freezing chart and a
 * per-stage chart. Each open or close clears the table and both charts. An open then sets up stage
 * rows from the recording's length, and shows the window when the protocol shows freezing.
 * Calculate runs SetupFreezeTable if there are no stage rows, then ReadFreezeStages to turn the
 * edited table into the session's Freez data, then Freez.Compute, and then ShowFreezeResults and
 * PlotFreezeCharts read the results back. hasStages_ records whether the table holds stage rows.
 */
#include "ir/ui/FreezForm.h"

#include "ir/charts/FreezChartData.h"
#include "ir/model/ProtocolMode.h"
#include "ir/tables/FreezTable.h"
#include "platform/Controls.h"
#include "platform/DialogSeam.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "platform/chart/Chart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFreezForm* FreezForm = nullptr;

namespace {

// Holds the five table columns, which take 404 pixels together, with a little room to spare.
constexpr int kLeftPanelWidth = 417;
// The minute chart has a fixed height, and the stage chart takes the rest of the column.
constexpr int kMinuteChartHeight = 257;

// Both charts show freezing up to 100% in steps of 10, with bottom ticks at every unit.
void SetUpChart(TChart& chart, const char* bottomTitle, double bottomMinimum, double bottomMaximum,
                double leftMinimum) {
  chart.Title.Text = {"Freezing Behavior"};
  chart.Legend.Visible = false;
  TChartAxis& bottom = chart.BottomAxis();
  bottom.Title = bottomTitle;
  bottom.SetAutomatic(false);
  bottom.SetMinMax(bottomMinimum, bottomMaximum);
  bottom.SetIncrement(1);
  TChartAxis& left = chart.LeftAxis();
  left.Title = "Freezing Time (%)";
  left.SetAutomatic(false);
  left.SetMinMax(leftMinimum, 100);
  left.SetIncrement(10);
}

}  // namespace

TFreezForm::TFreezForm(TBeamSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "FreezForm", "Freezing Behavior", {900, 640}), Session(session) {
  // The window keeps its size, so the table and the charts keep their room.
  KeepFormSize();
  auto* row = new QHBoxLayout(ScrollingClientArea());
  row->addWidget(BuildLeftPanel());
  row->addWidget(BuildChartPanel(), 1);
  newsSubscription_ = Session.OnNews([this](TBeamNews news) { TakeNews(news); });
}

void TFreezForm::TakeNews(TBeamNews news) {
  // Other news, such as analysis, leaves the table and its edits alone.
  if (news != TBeamNews::Opened && news != TBeamNews::Closed) return;
  // The results of a recording closed or replaced go with it.
  ClearFreezeTable();
  if (news == TBeamNews::Closed) return;
  // For protocols that show freezing, the window opens with its table; other recordings that are
  // short enough get only the table.
  if (ProtocolModeFor(Session.SubjectData.Header.Protocol).ShowsFreezing) {
    ShowForm();
    SetupFreezeTable();
  } else if (Session.ShortEnoughForFreezing()) {
    SetupFreezeTable();
  }
}

QWidget* TFreezForm::BuildLeftPanel() {
  LeftPanel = NewControl<QWidget>("LeftPanel");
  LeftPanel->setFixedWidth(kLeftPanelWidth);
  auto* column = new QVBoxLayout(LeftPanel);
  column->setContentsMargins(0, 0, 0, 0);

  ComputeButton = NewControl<QPushButton>("ComputeButton", "Calculate");
  CopyBitBtn = NewControl<QPushButton>("CopyBitBtn", "Copy");
  CopyBitBtn->setToolTip("Copy the table or a chart to the clipboard");
  Label1 = NewControl<QLabel>("Label1", "Freezing Threshold (sec)");
  // Its position goes to ApplyFreezStages as the freezing threshold.
  MiniFreezUpDown = NewUpDown("MiniFreezUpDown", 1, 15, 10);
  // The buddy lets the label's mnemonic focus the threshold field.
  Label1->setBuddy(MiniFreezUpDown);
  auto* commands = new QHBoxLayout;
  for (QPushButton* button : {ComputeButton, CopyBitBtn}) commands->addWidget(button);
  commands->addSpacing(12);
  commands->addWidget(Label1);
  commands->addWidget(MiniFreezUpDown);
  commands->addStretch();
  column->addLayout(commands);
  OnClick(ComputeButton, [this] { ComputeButtonClick(); });
  OnClick(CopyBitBtn, [this] { CopyBitBtnClick(); });

  DataLengthLabel = NewControl<QLabel>("DataLengthLabel", "Data Length (mm:ss)");
  column->addWidget(DataLengthLabel);

  FreezSG = NewControl<TResultGrid>("FreezSG");
  FreezSG->SetColCount(kFreezTableCols);
  FreezSG->SetRowCount(kFreezTableRows);
  // A smaller type, and widths shared out among the five columns rather than
  // fitted to each title, lets every title show within the panel.
  QFont small = FreezSG->font();
  small.setPointSize(8);
  FreezSG->setFont(small);
  FreezSG->SetFitColumnsOnFill(false);
  // 76 + 86 + 86 + 78 + 78 = 404 pixels, within the 417-pixel panel.
  const int widths[kFreezTableCols] = {76, 86, 86, 78, 78};
  for (int c = 0; c < kFreezTableCols; ++c) FreezSG->SetColWidth(c, widths[c]);
  FreezSG->SetDefaultRowHeight(21);
  // The stage lengths are entered here and read back by ReadFreezeStages.
  FreezSG->SetEditable(true);
  FreezSG->SetRangeSelect(true);
  FreezSG->setToolTip("Stages, their lengths (editable) and the freezing per stage and minute");
  column->addWidget(FreezSG, 1);

  CopyPopupMenu = NewControl<QMenu>("CopyPopupMenu", this);
  CopyPopupMenu->addAction("Copy Data to Clipboard", this, [this] { CopyDatatoClipboard1Click(); });
  CopyPopupMenu->addAction("Copy Freeze vs Time Plot to Clipboard", this, [this] { CopyPlottoClipboard1Click(); });
  CopyPopupMenu->addAction("Copy Freeze vs  Stage Plot to Clipboard", this,
                           [this] { CopyFreezevsStagePlottoClipboard1Click(); });
  return LeftPanel;
}

QWidget* TFreezForm::BuildChartPanel() {
  auto* panel = NewControl<QWidget>("ChartPanel");
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);

  FreezChart = NewControl<TChart>("FreezChart");
  FreezChart->setToolTip("Freezing per minute");
  FreezChart->setFixedHeight(kMinuteChartHeight);
  // The range -0.2 to 15.2 frames minutes 0–15 with a margin; SetupFreezeTable replaces it with
  // the range of the recording's layout.
  SetUpChart(*FreezChart, "Time (min)", -0.2, 15.2, -2);
  FastLineSeries1.SetSeriesColor(Qt::red);
  FastLineSeries1.LineWidth = 2;
  column->addWidget(FreezChart);

  FreezingStageChart = NewControl<TChart>("FreezingStageChart");
  FreezingStageChart->setToolTip("Freezing per stage");
  SetUpChart(*FreezingStageChart, "Freezing Stage", 0.1, 3.9, 0);
  // The bars are named after their stages.
  FreezingStageChart->BottomAxis().LabelStyle = TAxisLabelStyle::Text;
  Series2.MarksVisible = true;
  column->addWidget(FreezingStageChart, 1);

  auto* strip = NewControl<QWidget>("RadioPanel");
  auto* radios = new QHBoxLayout(strip);
  PercentRadioButton = NewControl<QRadioButton>("PercentRadioButton", "Percent");
  NumberRadioButton2 = NewControl<QRadioButton>("NumberRadioButton2", "Number");
  PercentRadioButton->setChecked(true);
  for (QRadioButton* radio : {PercentRadioButton, NumberRadioButton2}) {
    radios->addWidget(radio);
    // The unit applies to results shown; empty charts wait for Calculate.
    OnMouseUp(radio, [this] {
      // Only PlotFreezeCharts adds a series, and ClearFreezeTable removes them, so the count tells
      // whether results are shown.
      if (FreezingStageChart->SeriesCount() > 0) PlotFreezeCharts();
    });
  }
  radios->addStretch();
  column->addWidget(strip);
  return panel;
}

void TFreezForm::SetupFreezeTable() {
  TSubjectData& subject = Session.SubjectData;
  // The previous LayoutLength goes in, and the layout's length comes back into it and into
  // Freez.DataLength, which ReadFreezeStages uses.
  const TFreezLayout layout = FreezTableLayout(subject.RecordCount, LayoutLength);
  LayoutLength = layout.Length;
  subject.Freez.DataLength = layout.Length;
  DataLengthLabel->setText(QString::fromStdString(layout.DataLengthText));
  // Clearing also drops old chart series and resets hasStages_, which is set again once the new
  // rows are filled.
  ClearFreezeTable();
  FreezSG->Fill(layout.Table);
  hasStages_ = true;
  FreezChart->BottomAxis().SetMinMax(layout.MinuteAxisMinimum, layout.MinuteAxisMaximum);
  FreezChart->Invalidate();
}

void TFreezForm::ClearFreezeTable() {
  FreezSG->Clear();
  hasStages_ = false;
  // Results of another recording must not stay in the charts either.
  FreezChart->RemoveAllSeries();
  FreezingStageChart->RemoveAllSeries();
}

bool TFreezForm::ReadFreezeStages() {
  TFreez& freez = Session.SubjectData.Freez;
  // There is nothing to compute without a recording whose analysis has produced freezing points.
  if (!Session.IsRecordingLoaded() || freez.Points.empty()) {
    MessageBox("No analysed recording: open a recording in the locomotion window first.", "Message");
    return false;
  }
  // Reports problems in the table as error text rather than by failing, and that text is shown to
  // the user.
  const TFreezStages stages = ::ReadFreezStages(FreezSG->Table(), LayoutLength, int64_t(freez.Points.size()));
  if (!stages.Error.empty()) {
    MessageBox(QString::fromStdString(stages.Error), "Message");
    return false;
  }
  // Only applied once the stages have parsed without error.
  ApplyFreezStages(freez, stages, MiniFreezUpDown->Position());
  return true;
}

void TFreezForm::ShowFreezeResults() {
  // The results are written into a copy of the grid's current table, including the user's stage
  // edits, and that copy then refills the grid.
  TTextTable table = FreezSG->Table();
  WriteFreezResults(table, Session.SubjectData.Freez);
  FreezSG->Fill(table);
}

void TFreezForm::PlotFreezeCharts() {
  const TFreez& freez = Session.SubjectData.Freez;
  FastLineSeries1.Clear();
  // Re-added on every plot, because ClearFreezeTable removes all of a chart's series.
  FreezChart->AddSeries(&FastLineSeries1);
  for (const TFreezPoint& p : MinuteFreezingData(freez)) FastLineSeries1.AddXY(p.X, p.Y, {}, Qt::red);
  FreezChart->Invalidate();

  // The Percent button selects percentages; otherwise the stage bars show numbers, and the axis
  // follows.
  const TStageFreezing stages = StageFreezingData(freez, FreezSG->Table(), PercentRadioButton->isChecked());
  Series2.Clear();
  FreezingStageChart->AddSeries(&Series2);
  for (const TFreezPoint& bar : stages.Bars) Series2.AddXY(bar.X, bar.Y, QString::fromStdString(bar.Label));
  TChartAxis& values = FreezingStageChart->LeftAxis();
  values.Title = QString::fromStdString(stages.Axis.Title);
  // The value axis takes its title, maximum and step from the stage results.
  values.SetMinMax(0, stages.Axis.Maximum);
  values.SetIncrement(stages.Axis.Increment);
  FreezingStageChart->Invalidate();
}

void TFreezForm::ComputeButtonClick() {
  // A loaded recording without a stage table gets the one Fear Conditioning
  // would set up for it.
  if (!hasStages_ && Session.IsRecordingLoaded()) SetupFreezeTable();
  if (!ReadFreezeStages()) return;
  // Compute runs only after the stages have been read, and before the results are read back.
  Session.SubjectData.Freez.Compute();
  ShowFreezeResults();
  PlotFreezeCharts();
}

void TFreezForm::CopyBitBtnClick() { CopyPopupMenu->popup(CopyBitBtn->mapToGlobal(QPoint(0, CopyBitBtn->height()))); }

void TFreezForm::CopyDatatoClipboard1Click() { FreezSG->CopyToClipboard(); }

void TFreezForm::CopyPlottoClipboard1Click() { FreezChart->CopyToClipboard(); }

void TFreezForm::CopyFreezevsStagePlottoClipboard1Click() { FreezingStageChart->CopyToClipboard(); }
