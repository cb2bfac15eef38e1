/*
 * Puts finished chart data and occupancy pictures into the chart and 3-D plot widgets. Neither
 * routine computes results; both copy the given values.
 */
#include "ir/ui/ResultChartFill.h"

#include "common/NumberText.h"
#include "platform/chart/Chart.h"
#include "platform/plot3d/Plot3D.h"

void ShowChartData(TChart& chart, const std::vector<TChartSeries*>& seriesTable, const TChartData& data) {
  chart.RemoveAllSeries();
  for (const TChartSeriesData& d : data.Series) {
    // at() throws std::out_of_range when the data names a series index beyond the table.
    TChartSeries* series = seriesTable.at(size_t(d.Series));
    series->Clear();
    chart.AddSeries(series);
    for (size_t b = 0; b < d.Values.size(); ++b) series->AddXY(double(b), d.Values[b]);
  }
  if (!data.Error.empty()) throw EConvertError(data.Error);
}

void ShowOccupancyPlot(TPlot3D& plot, const TOccupancyPlot& picture, double zMinimum) {
  plot.Matrix().Resize(picture.Columns, picture.Rows);
  plot.SetXRange(picture.XMinimum, picture.XMaximum);
  plot.SetYRange(picture.YMinimum, picture.YMaximum);
  plot.Clear();
  plot.SetZRange(zMinimum, picture.ZMaximum);
  // The matrix is indexed from 1 in both directions and was resized to the picture above.
  for (int row = 1; row <= picture.Rows; ++row)
    for (int column = 1; column <= picture.Columns; ++column)
      plot.Matrix().SetValue(column, row, picture.Value(column, row));
  plot.update();
}
