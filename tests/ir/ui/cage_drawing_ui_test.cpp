// The cage drawing on a real chart: what lands on which pixels, in the
// chart's own after-draw hook, also when the chart renders into a picture.
#include <gtest/gtest.h>

#include <QImage>

#include "common/NumberText.h"
#include "ir/model/Region.h"
#include "ir/ui/CageDrawing.h"
#include "ir/ui/ResultChartFill.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/plot3d/Plot3D.h"

namespace {

struct CageChartFixture {
  TChart chart;
  CageChartFixture() {
    chart.resize(460, 320);
    chart.Legend.Visible = false;
    chart.BottomAxis().SetAutomatic(false);
    chart.LeftAxis().SetAutomatic(false);
    chart.BottomAxis().SetMinMax(-1, 22);
    chart.LeftAxis().SetMinMax(-1, 14);
  }
};

TEST(CageDrawingUi, EachPartLandsWhereTheAxesPutIt) {
  CageChartFixture f;
  std::vector<TRegion> zones(1);
  zones[0].Set(0, 0, 105, 130);  // the dark box, mm
  TReplayMarker marker;
  TPixel head, beam, line, dark;
  f.chart.OnAfterDraw = [&](TChart& chart, TChartCanvas& canvas) {
    const TCageMap map = CageMapOf(chart);
    DrawZoneOverlay(canvas, ZoneOverlay(zones, TZoneOverlayStyle::DarkBox, map));
    // A red line along y = 12 cm from x = 2 to 20 cm.
    const TPixel a = map(2, 12), b = map(20, 12);
    DrawTraceLines(canvas, {{a, b}}, 3);
    line = map(15, 12);
    head = map(15, 5);
    marker.Start = map(14, 5);
    marker.Path = {map(14, 5), head};
    marker.Head = TReplayHead{head, false, {}};
    DrawReplayMarker(canvas, marker, 3);
    beam = map(21.5, 7);
    dark = map(5, 6);
    DrawBeamMarkers(canvas, {{{beam.X - 4, beam.Y - 4, beam.X + 4, beam.Y + 4}, TMarkerColour::Red}});
  };
  for (QSize size : {QSize(), QSize(920, 640)}) {
    SCOPED_TRACE(size.width());
    const QImage image = f.chart.ToImage(size);
    EXPECT_EQ(image.pixelColor(line.X, line.Y), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(beam.X, beam.Y), QColor(Qt::red));
    // Inside the dark box the hatching leaves some pixels black, some not.
    int black = 0;
    for (int dx = 0; dx < 16; ++dx) black += image.pixelColor(dark.X + dx, dark.Y) == QColor(Qt::black);
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 16);
  }
}

TEST(CageDrawingUi, RearingAnimalIsRed) {
  CageChartFixture f;
  TPixel head;
  f.chart.OnAfterDraw = [&](TChart& chart, TChartCanvas& canvas) {
    head = CageMapOf(chart)(10, 6);
    TReplayMarker marker;
    marker.Path = {head};
    marker.Head = TReplayHead{head, true, {}};
    DrawReplayMarker(canvas, marker, 1);
  };
  const QImage image = f.chart.ToImage();
  EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::red));
}

TEST(ResultChartFill, AttachesTheSeriesReadAndRaisesTheError) {
  TChart chart;
  TLineSeries a, b, c;
  chart.AddSeries(&c);
  TChartData data;
  data.Series = {{0, 4, {1, 2, 3}}, {2, 15, {7}}};
  ShowChartData(chart, {&a, &b, &c}, data);
  ASSERT_EQ(chart.SeriesCount(), 2);
  EXPECT_EQ(chart.Series(0), &a);
  EXPECT_EQ(chart.Series(1), &c);
  EXPECT_EQ(a.Count(), 3);
  EXPECT_EQ(a.XValue(2), 2);
  EXPECT_EQ(a.YValue(2), 3);
  EXPECT_EQ(c.Count(), 1);
  data.Error = "'x' is not a valid floating point value";
  EXPECT_THROW(ShowChartData(chart, {&a, &b, &c}, data), EConvertError);
  EXPECT_EQ(chart.SeriesCount(), 2);  // what was read stays
  EXPECT_EQ(a.Count(), 3);
}

TEST(ResultChartFill, OccupancyPlotMatrixAndRanges) {
  TOccupancyPlot picture;
  picture.Columns = 3;
  picture.Rows = 2;
  picture.XMinimum = 0;
  picture.XMaximum = 2;
  picture.YMinimum = 0;
  picture.YMaximum = 1;
  picture.ZMaximum = 6;
  picture.Values = {1, 2, 3, 4, 5, 6};
  TPlot3D plot;
  plot.Matrix().Resize(5, 5);
  plot.Matrix().Fill(9);
  ShowOccupancyPlot(plot, picture, -1);
  EXPECT_EQ(plot.Matrix().Columns(), 3);
  EXPECT_EQ(plot.Matrix().Rows(), 2);
  EXPECT_EQ(plot.Matrix().Value(1, 1), 1);
  EXPECT_EQ(plot.Matrix().Value(3, 2), 6);
  EXPECT_EQ(plot.Matrix().MaxValue(), 6);
}

}  // namespace
