// The locomotion window's result charts, read back from its result tables,
// and the 3-D occupancy plot.
#include "ir/ui/IRForm.h"

#include "ir/charts/OccupancyPlot.h"
#include "ir/charts/ResultChartData.h"
#include "ir/ui/ResultChartFill.h"
#include "platform/ResultGrid.h"
#include "platform/StringGrid.h"
#include "platform/chart/Chart.h"
#include "platform/chart/PlotConfigForm.h"
#include "platform/plot3d/Plot3D.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>

namespace {

// The form's lower end of the 3-D plot's height range.
constexpr double kPlotZMinimum = -1;

}  // namespace

// Both the activity and the travel chart take their section from here, so the two always show the
// same part of the cage. It hands ChartSection whether Single Zone is checked, the zone grid's
// current column and row, and its column count.
int TIRForm::ChartSectionOf() const {
  return ChartSection(SingleRegionActRadioButton->isChecked(), ActRegionSG->CurrentCol(), ActRegionSG->CurrentRow(),
                      ActRegionSG->ColCount());
}

void TIRForm::PlotActivityChart() {
  // Minute and Percent are tested in turn, and anything else falls back to Count, which is also
  // the default button in BuildChartOptions.
  const TActivityUnit unit = MinRadioButton->isChecked()           ? TActivityUnit::Minute
                             : PercentTimeRadioButton->isChecked() ? TActivityUnit::Percent
                                                                   : TActivityUnit::Count;
  // The bars are read back from CompleteDataSG's table rather than from the analysis, so the chart
  // shows what that hidden grid holds, cut into SubjectData.BlockCount blocks.
  ShowChartData(*ActChart, {ActSeries.begin(), ActSeries.end()},
                ActivityChartData(CompleteDataSG->Table(), SubjectData.BlockCount, ChartSectionOf(), unit));
}

void TIRForm::PlotTravelChart() {
  // Move Time selects time and any other state selects distance, matching the Move Distance
  // default.
  const TTravelQuantity quantity = MoveTimeRadioButton->isChecked() ? TTravelQuantity::Time : TTravelQuantity::Distance;
  ShowChartData(*TravelChart, {TravelSeries.begin(), TravelSeries.end()},
                TravelChartData(CompleteDataSG->Table(), SubjectData.BlockCount, ChartSectionOf(), quantity));
}

// Light is tested first, then Dark, so the "Light and Dark Bars" button and any unexpected state
// both give Both.
TLightDarkBars TIRForm::LightDarkBars() const {
  if (bLightBarRadioButton->isChecked()) return TLightDarkBars::Light;
  if (bDarkBarRadioButton->isChecked()) return TLightDarkBars::Dark;
  return TLightDarkBars::Both;
}

namespace {

// The automatic range is turned off so the axis stays at 0 to Maximum whatever the data hold. An
// empty title leaves the axis's current title in place.
void SetValueAxis(TChartAxis& axis, const TValueAxis& values) {
  if (!values.Title.empty()) axis.Title = QString::fromStdString(values.Title);
  axis.SetAutomatic(false);
  axis.SetMinMax(0, values.Maximum);
  axis.SetIncrement(values.Increment);
}

}  // namespace

void TIRForm::PlotLightDarkCharts() {
  // The time axis depends on the block length and on the minute or percent choice, and it is set
  // before the bars so they draw on the new scale.
  SetValueAxis(LightDarkTimeChart->LeftAxis(),
               LightDarkTimeAxis(SubjectData.BlockLength, bPercentRadioButton->isChecked()));
  ShowChartData(*LightDarkTimeChart, {&ResultSeries.Series12, &ResultSeries.Series13},
                LightDarkTimeData(LightDarkDataSG->Table(), SubjectData.BlockCount, LightDarkBars()));
  // The entry chart is redrawn here as well, so one call refreshes both light-dark charts.
  PlotLightDarkEntries();
}

void TIRForm::PlotLightDarkEntries() {
  // The entry axis depends only on the block length, so the minute or percent choice does not
  // change it.
  SetValueAxis(LightDarkEntryChart->LeftAxis(), LightDarkEntryAxis(SubjectData.BlockLength));
  ShowChartData(*LightDarkEntryChart, {&ResultSeries.BarSeries1, &ResultSeries.BarSeries2},
                LightDarkEntryData(LightDarkDataSG->Table(), SubjectData.BlockCount, LightDarkBars()));
}

void TIRForm::ClearLightDarkCharts() {
  LightDarkTimeChart->RemoveAllSeries();
  LightDarkEntryChart->RemoveAllSeries();
}

// Only the bottom axis gets custom labels; the left axis keeps the chart's own numbers.
void TIRForm::ResultChartGetAxisLabel(TChartAxis& axis, int point, QString& label) {
  if (axis.Side() != TAxisSide::Bottom) return;
  // Real Time and Elapse Time are tested in turn, and the fallback is block numbers, the default
  // button.
  const TTimeAxisLabels mode = TXRealTimeRadioButton->isChecked()        ? TTimeAxisLabels::RealTime
                               : TXTimeFromStartRadioButton->isChecked() ? TTimeAxisLabels::ElapseTime
                                                                         : TTimeAxisLabels::Block;
  label = QString::fromStdString(TimeAxisLabel(CompleteDataSG->Table(), mode, point));
}

// The charts must already exist when this runs, since each one is dereferenced here.
void TIRForm::ConnectChartHandlers() {
  for (TChart* chart : {ActChart, TravelChart}) {
    // Text labels make the bottom axis ask OnGetAxisLabel for every label, which routes to
    // ResultChartGetAxisLabel.
    chart->BottomAxis().LabelStyle = TAxisLabelStyle::Text;
    chart->OnGetAxisLabel = [this](TChart&, TChartAxis& axis, TChartSeries*, int point, QString& label) {
      ResultChartGetAxisLabel(axis, point, label);
    };
  }
  TravelChart->Legend.Visible = true;
  ActChart->Legend.Visible = false;
  for (TChart* chart : {LightDarkTimeChart, LightDarkEntryChart}) {
    // An increment of 1 puts one bottom tick per block. The left axis is left manual because
    // SetValueAxis supplies its range on every plot.
    chart->BottomAxis().SetIncrement(1);
    chart->LeftAxis().SetAutomatic(false);
  }
  // A light-dark chart configures itself with the activity chart's series list and redraw.
  for (TChart* chart : {ActChart, LightDarkEntryChart, LightDarkTimeChart})
    chart->OnDblClick = [this](TChart& clicked) {
      // Without a configuration form a double-click does nothing.
      if (!PlotConfigForm) return;
      PlotConfigForm->ConfigureChart(
          &clicked, NamedSeries({"Total Activity", "Horizontal Move", "Vertical move"}, ActSeries),
          [this] { PlotActivityChart(); });
    };
  // The travel chart gets its own two named series, and PlotTravelChart as its redraw.
  TravelChart->OnDblClick = [this](TChart& clicked) {
    if (!PlotConfigForm) return;
    PlotConfigForm->ConfigureChart(&clicked, NamedSeries({"Gross Move", "Fine Move"}, TravelSeries),
                                   [this] { PlotTravelChart(); });
  };
}

// The activity chart takes the upper half of the page, the travel chart the rest.
void TIRForm::ResultChartTabSheetResize() { ActChart->setFixedHeight(ResultChartTabSheet->height() / 2); }

// currentRow is -1 while no range is selected. kPlotZMinimum fixes the bottom of the height scale.
void TIRForm::Plot3DGrid() {
  ShowOccupancyPlot(*Plot3D,
                    OccupancyPlot(SubjectData.Grid, TraceTimeRangeListBox->currentRow(), MarginCheckBox->isChecked()),
                    kPlotZMinimum);
}
