// The cage drawing on a real chart: what lands on which pixels, in the
// chart's own after-draw hook, also when the chart renders into a picture.
#include <gtest/gtest.h>

#include <QImage>

#include "common/NumberText.h"
#include "fixtures/IraWriter.h"
#include "ir/TrackPositions.h"
#include "ir/model/SubjectData.h"
#include "ir/replay/Replay.h"
#include "ir/ui/CageDrawing.h"
#include "ir/ui/CagePainter.h"
#include "ir/ui/ResultChartFill.h"
#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"
#include "platform/plot3d/Plot3D.h"

namespace {

// Fixed axis ranges of -1 to 22 by -1 to 14 keep the cage map, and so every pixel checked, the
// same between renders.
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
  // The hook runs on each render, so the pixel positions it stores always belong to the image just
  // made.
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
  // A null size renders at the chart's own size; the second size checks that drawing into a
  // picture of another size still maps correctly.
  for (QSize size : {QSize(), QSize(920, 640)}) {
    SCOPED_TRACE(size.width());
    const QImage image = f.chart.ToImage(size);
    EXPECT_EQ(image.pixelColor(line.X, line.Y), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(beam.X, beam.Y), QColor(Qt::red));
    // Inside the dark box the hatching leaves some pixels black, some not.
    int black = 0;
    // This samples 16 pixels to the right of (5, 6) inside the hatched box.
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
    // The second field of TReplayHead set to true is what turns the marker red.
    marker.Head = TReplayHead{head, true, {}};
    DrawReplayMarker(canvas, marker, 1);
  };
  const QImage image = f.chart.ToImage();
  EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::red));
}

// 100 records walking right along y = 5 cm from x = 2 cm, one mm a record;
// record 49 interrupts floor X beam 4.
TSubjectData Walk() {
  TSubjectData s;
  s.RecordRate = 4;
  s.RecordCount = 100;
  s.Records.assign(100, TRecord{});
  // Record 49, 69 mm along, is where floor X beam 4 is interrupted.
  s.Records[49].X = BeamByte({4});
  std::vector<T2DPoint> mm;
  for (int k = 0; k < 100; ++k) {
    mm.push_back({20.0 + k, 50});
    s.SmoothX.push_back(20 + k);
    s.SmoothY.push_back(50);
  }
  PlaceTrack(s, mm);
  // Beam k of the floor sensor is checked below at 0.8 + 2.78k cm, that is 8 mm plus k steps of
  // 27.8 mm.
  s.FloorSensor.Setup(8, 8.0, 27.8, 6, 5.0, 24.0);
  s.TopSensor.Setup(8, 8.0, 27.8, 0, 5.0, 24.0);
  s.BuildZoneRectangles(3, 70, 3, 130.0 / 3);
  return s;
}

TEST(CagePainter, ReplayPositionAndItsBeamsAfterTheFirstAnalysis) {
  CageChartFixture f;
  const TSubjectData s = Walk();
  TReplay replay;
  replay.Range = {0, 100};
  replay.Playing = true;
  replay.Position = 10;
  TCageScene scene;
  scene.Subject = &s;
  scene.Replay = &replay;
  scene.ZoneGridSet = true;
  TBeamStates beams;
  TPixel head, beam4, beam0;
  f.chart.OnAfterDraw = [&](TChart& chart, TChartCanvas& canvas) {
    PaintCage(chart, canvas, scene, beams);
    const TCageMap map = CageMapOf(chart);
    // 4.9 cm past x = 2 cm is 69 mm, record 49's position.
    head = map(2 + 4.9, 5);
    beam4 = map(0.8 + 2.78 * 4, -0.5);
    beam0 = map(0.8, -0.5);
  };
  QImage image = f.chart.ToImage();
  // Before the first analysis neither the replay marker nor the beams are painted, and the beam
  // states stay at their default.
  EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::white));
  EXPECT_EQ(beams, TBeamStates{});

  scene.AnalysisDone = true;
  image = f.chart.ToImage();
  EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::green));
  EXPECT_EQ(image.pixelColor(beam4.X, beam4.Y), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(beam0.X, beam0.Y), QColor(Qt::green));
  // PaintCage writes the beam states it drew back into beams.
  EXPECT_EQ(beams.FloorX[4], 1);

  // Once the head has left the range the marker goes; the beams keep the last states.
  replay.Position = 80;
  image = f.chart.ToImage();
  EXPECT_EQ(image.pixelColor(head.X, head.Y), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(beam4.X, beam4.Y), QColor(Qt::red));

  scene.ShowSensors = false;
  image = f.chart.ToImage();
  EXPECT_EQ(image.pixelColor(beam4.X, beam4.Y), QColor(Qt::white));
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
  // The error is raised after the series are attached, so what was already shown stays.
  EXPECT_THROW(ShowChartData(chart, {&a, &b, &c}, data), EConvertError);
  EXPECT_EQ(chart.SeriesCount(), 2);  // what was read stays
  EXPECT_EQ(a.Count(), 3);
}

// Values fill a 3 x 2 matrix row by row; the matrix indices below start at 1, so Value(3, 2) is
// the last value, 6.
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
  // The old 5 x 5 matrix full of 9s must be replaced, which the MaxValue of 6 confirms.
  ShowOccupancyPlot(plot, picture, -1);
  EXPECT_EQ(plot.Matrix().Columns(), 3);
  EXPECT_EQ(plot.Matrix().Rows(), 2);
  EXPECT_EQ(plot.Matrix().Value(1, 1), 1);
  EXPECT_EQ(plot.Matrix().Value(3, 2), 6);
  EXPECT_EQ(plot.Matrix().MaxValue(), 6);
}

}  // namespace
