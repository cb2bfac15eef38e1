// Writes one picture of each kind of chart into gallery/ of the build folder,
// so that their look can be checked by eye.
#include "platform/chart/BarSeries.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartShape.h"
#include "platform/chart/LineSeries.h"
#include "platform/plot3d/Plot3D.h"
#include "support/ExampleCharts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Creates the gallery folder under the working directory when it is missing and returns the path
// of name inside it, so each test can write its pictures on its own.
QString GalleryPath(const QString& name) {
  QDir().mkpath("gallery");
  return "gallery/" + name;
}

// Writes the chart as a PNG and as a metafile under the same base name. Only the PNG save is
// checked. A failed save returns from Save through ASSERT_TRUE before the metafile is written, and
// the calling test is marked failed.
void Save(TChart& chart, const QString& name) {
  const QImage image = chart.ToImage();
  ASSERT_TRUE(image.save(GalleryPath(name + ".png")));
  chart.SaveToMetafile(GalleryPath(name + ".wmf"));
}

// Sets the size, a one-line title and the legend. The legend shows unless a test passes false, as
// the fast-line and cage charts do.
void Titled(TChart& chart, QSize size, const QString& title, bool legend = true) {
  chart.resize(size);
  chart.Title.Text = {title};
  chart.Legend.Visible = legend;
}

// Takes the axis off automatic scaling and gives it a fixed range. When no increment is given, 0
// is passed on.
void Fixed(TChartAxis& axis, double minimum, double maximum, double increment = 0) {
  axis.SetAutomatic(false);
  axis.SetMinMax(minimum, maximum);
  axis.SetIncrement(increment);
}

}  // namespace

TEST(Gallery, LineSeriesWithMarkersAndPointLabels) {
  TChart chart;
  Titled(chart, {640, 360}, "Activities ");
  chart.BottomAxis().Title = "Time";
  chart.BottomAxis().LabelStyle = TAxisLabelStyle::Text;
  chart.LeftAxis().Title = "Activity/Rear Counts";
  TLineSeries total, horizontal, vertical;
  total.Title = "Total Activity";
  horizontal.Title = "Horizontal";
  vertical.Title = "Vertical";
  total.SetSeriesColor(Qt::red);
  horizontal.SetSeriesColor(Qt::blue);
  vertical.SetSeriesColor(QColor(255, 255, 0));
  horizontal.Pointer.Style = TPointerStyle::Circle;
  vertical.Pointer.Style = TPointerStyle::Triangle;
  for (TLineSeries* s : {&horizontal, &vertical}) s->Pointer.HorizSize = s->Pointer.VertSize = 5;
  for (int b = 0; b < 12; ++b) {
    // Each series gets twelve points at x 0 to 11, with an empty label and its own series colour.
    // For example, at b = 3 the total is 900 + 400 · sin 1.5 ≈ 1299.
    total.AddXY(b, 900 + 400 * std::sin(b / 2.0), "", total.SeriesColor());
    horizontal.AddXY(b, 500 + 300 * std::cos(b / 3.0), "", horizontal.SeriesColor());
    vertical.AddXY(b, 150 + 80 * std::sin(b / 1.5), "", vertical.SeriesColor());
  }
  for (TLineSeries* s : {&total, &horizontal, &vertical}) chart.AddSeries(s);
  // On the bottom axis, label index i reads as hour 13 + i, so index 0 shows 13:00 and index 11
  // shows 24:00. A negative index leaves the text as it was.
  chart.OnGetAxisLabel = [](TChart&, TChartAxis& axis, TChartSeries*, int index, QString& text) {
    if (axis.Side() == TAxisSide::Bottom && index >= 0) text = QString("%1:00").arg(13 + index);
  };
  Save(chart, "line");
}

TEST(Gallery, TheNinePointStyles) {
  TChart chart;
  Titled(chart, {640, 360}, "Point styles");
  // Each series sits at y = style (0 to 8), so the range -1 to 9 leaves one free row below and
  // above.
  Fixed(chart.LeftAxis(), -1, 9, 1);
  const char* names[] = {"Square", "Circle", "Triangle", "Down Triangel", "Cross",
                         "Diagonal Cross", "Star", "Diamond", "Small Dot"};
  // The vector owns the series, and AddSeries is handed only the raw pointer.
  std::vector<std::unique_ptr<TPointSeries>> series;
  for (int style = 0; style < 9; ++style) {
    auto s = std::make_unique<TPointSeries>();
    s->Title = names[style];
    s->SetSeriesColor(QColor::fromHsv(style * 40, 220, 230));
    // The loop index is cast straight to TPointerStyle, so names[] has to list the styles in the
    // enum's order. The hues run from 0 to 320 in steps of 40.
    s->Pointer.Style = static_cast<TPointerStyle>(style);
    s->Pointer.HorizSize = s->Pointer.VertSize = 6;
    for (int x = 0; x < 6; ++x) s->AddXY(x, style);
    chart.AddSeries(s.get());
    series.push_back(std::move(s));
  }
  Save(chart, "points");
}

TEST(Gallery, BarsSideBySideWithMarks) {
  TChart chart;
  Titled(chart, {640, 360}, "Time Spent in Light/Dark Box");
  chart.BackColor = QColor(235, 235, 235);
  chart.BottomAxis().Title = "Time Block";
  chart.BottomAxis().SetIncrement(1);
  chart.LeftAxis().Title = "Percent Time";
  Fixed(chart.LeftAxis(), 0, 100, 20);
  TBarSeries light, dark;
  light.Title = "Light";
  dark.Title = "Dark";
  light.SetSeriesColor(Qt::white);
  dark.SetSeriesColor(Qt::black);
  light.MarksVisible = true;
  for (int b = 0; b < 6; ++b) {
    // Light rises by 10 per block, from 20 to 70, and dark takes the rest. Each block's two bars
    // therefore sum to 100, the top of the fixed left axis; for example, b = 2 gives 40 and 60.
    const double lightShare = 20 + 10 * b;
    light.AddXY(b, lightShare);
    dark.AddXY(b, 100 - lightShare);
  }
  chart.AddSeries(&light);
  chart.AddSeries(&dark);
  Save(chart, "bars");
}

TEST(Gallery, FastLineOfALongSignal) {
  TChart chart;
  Titled(chart, {640, 300}, "Freezing Behavior", false);
  chart.BottomAxis().Title = "Time (min)";
  chart.LeftAxis().Title = "Freezing Time (%)";
  TFastLineSeries signal;
  signal.SetSeriesColor(Qt::red);
  signal.LineWidth = 2;
  // The signal has 200000 points over x 0 to 199.999: a slow swing of 40 around 50 with a fast
  // ripple of 8 on top, so the values stay within 2 to 98.
  for (int i = 0; i < 200000; ++i)
    signal.AddXY(i / 1000.0, 50 + 40 * std::sin(i / 9000.0) + 8 * std::sin(i * 0.37));
  chart.AddSeries(&signal);
  Save(chart, "fastline");
}

TEST(Gallery, CageWithShapeAndAfterDrawDrawing) {
  TChart chart;
  Titled(chart, {560, 380}, "Travel Pattern", false);
  chart.BottomAxis().Title = chart.LeftAxis().Title = "Centimeters";
  Fixed(chart.BottomAxis(), -1, 22);
  Fixed(chart.LeftAxis(), -1, 14, 1);
  TChartShape cage;
  // The cage spans 21 by 13 units, which leaves one unit of margin inside the fixed axes of -1 to
  // 22 and -1 to 14.
  cage.SetBounds(0, 0, 21, 13);
  cage.PenWidth = 2;
  chart.AddSeries(&cage);
  // This handler draws over the finished chart in pixels. The x and y helpers map data values
  // through the axes, so every shape lines up with the cage's units.
  chart.OnAfterDraw = [](TChart& c, TChartCanvas& canvas) {
    auto x = [&](double v) { return c.BottomAxis().CalcPosValue(v); };
    auto y = [&](double v) { return c.LeftAxis().CalcPosValue(v); };
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::black, Qt::DiagCrossPattern);
    // The left half of the cage, x 0 to 10.5, is hatched, and the right half is drawn with a clear
    // brush.
    canvas.Rectangle(x(0), y(13), x(10.5), y(0));
    canvas.SetBrushClear();
    canvas.Rectangle(x(10.5), y(13), x(21), y(0));
    canvas.SetFontSize(24);
    canvas.SetFontColor(Qt::yellow);
    // The label is placed at the midpoint of the right half, shifted 12 pixels left and 10 pixels
    // up.
    canvas.TextOut((x(10.5) + x(21)) / 2 - 12, (y(13) + y(0)) / 2 - 10, "2");
    QVector<QPoint> trace;
    // The trace has 61 points: x swings 6 around 12 and y swings 4 around 6.5, at different rates.
    // This keeps it within x 6 to 18 and y 2.5 to 10.5, and its last point gets the green dot.
    for (int i = 0; i <= 60; ++i) trace.push_back({x(12 + 6 * std::cos(i / 6.0)), y(6.5 + 4 * std::sin(i / 4.0))});
    canvas.SetPen(Qt::red, 3);
    canvas.Polyline(trace);
    canvas.SetPen(Qt::green);
    canvas.SetBrush(Qt::green);
    canvas.Ellipse(trace.back().x() - 5, trace.back().y() - 5, trace.back().x() + 5, trace.back().y() + 5);
    canvas.SetPen(Qt::black);
    // Eight squares sit on y = -0.5 below the cage, starting at x 0.8 and spaced 2.78 apart, so
    // the last is at 20.26. The fifth square (i = 4) is red.
    for (int i = 0; i < 8; ++i) {
      canvas.SetBrush(i == 4 ? Qt::red : Qt::green);
      const int bx = x(0.8 + 2.78 * i);
      canvas.Rectangle(bx - 4, y(-0.5) - 4, bx + 4, y(-0.5) + 4);
    }
  };
  Save(chart, "cage");
}

TEST(Gallery, ActogramWithInvertedAxisAndBeforeSeriesBars) {
  // The actogram is built by the support code, and this test only saves its chart.
  TExampleActogram actogram;
  Save(actogram.Chart, "actogram");
}

TEST(Gallery, OccupancySurface) {
  TPlot3D plot;
  FillExampleSurface(plot);
  // TPlot3D is not a TChart, so Save cannot take it, and only a PNG is written.
  ASSERT_TRUE(plot.ToImage().save(GalleryPath("surface.png")));
}
