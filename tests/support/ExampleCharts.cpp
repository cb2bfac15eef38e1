/*
 * Builds two example pictures on the platform chart classes. TExampleActogram is drawn mostly
 * through chart callbacks: a label callback turns the points of Hours into hour labels, a
 * before-series hook paints the light-dark bars and seven days of activity, and an after-draw hook
 * adds a line over everything. FillExampleSurface fills a 3D plot's grid with a value surface that
 * has two peaks.
 */
#include "support/ExampleCharts.h"

#include "platform/plot3d/Plot3D.h"

#include <algorithm>
#include <cmath>

namespace {

// Fixes an axis at the given range and increment so that it no longer scales to the data.
void Fixed(TChartAxis& axis, double minimum, double maximum, double increment = 0) {
  axis.SetAutomatic(false);
  axis.SetMinMax(minimum, maximum);
  axis.SetIncrement(increment);
}

}  // namespace

TExampleActogram::TExampleActogram() {
  Chart.resize(700, 500);
  Chart.Title.Text = {"Motor Activity"};
  Chart.Legend.Visible = false;
  TChartAxis& bottom = Chart.BottomAxis();
  TChartAxis& left = Chart.LeftAxis();
  Fixed(bottom, 0, 48);
  bottom.Title = "ZT Time";
  bottom.LabelStyle = TAxisLabelStyle::Text;
  bottom.GridVisible = false;
  Chart.TopAxis().Visible = true;
  Fixed(Chart.TopAxis(), 0, 48);
  Chart.TopAxis().LabelsVisible = false;
  Fixed(left, -0.5, 7.5, 1);
  left.Inverted = true;
  left.Title = "Days";
  left.GridVisible = false;
  Hours.Pointer.Visible = false;
  // Puts 25 points at x = 0, 2, ..., 48 with y far below the day range of -0.5 to 7.5, and hides
  // their pointers, so they only anchor axis labels.
  for (int i = 0; i <= 24; ++i) Hours.AddXY(2 * i, -20.95, "", Qt::black);
  Chart.AddSeries(&Hours);
  // Labels the bottom axis from the Hours points as (2 * index) % 24, so index 13 reads 2 and the
  // second day repeats 0 to 22.
  Chart.OnGetAxisLabel = [this](TChart&, TChartAxis& axis, TChartSeries* series, int index, QString& text) {
    if (axis.Side() == TAxisSide::Bottom && series == &Hours) text = QString::number((2 * index) % 24);
  };
  // Draws a red divider at hour 24, then a 12-pixel bar at the -0.5 end of the day axis: white for
  // hours 0-12 and 24-36, black for 12-24 and 36-48.
  Chart.OnBeforeDrawSeries = [](TChart& c, TChartCanvas& canvas) {
    TChartAxis& b = c.BottomAxis();
    TChartAxis& l = c.LeftAxis();
    canvas.SetPen(Qt::red);
    canvas.Line(b.CalcPosValue(24), l.CalcPosValue(-0.5), b.CalcPosValue(24), l.CalcPosValue(7.5));
    const int y0 = l.CalcPosValue(-0.5);
    canvas.SetPen(Qt::black);
    canvas.SetBrush(Qt::white);
    canvas.Rectangle(b.CalcPosValue(0), y0, b.CalcPosValue(12), y0 + 12);
    canvas.Rectangle(b.CalcPosValue(24), y0, b.CalcPosValue(36), y0 + 12);
    canvas.SetBrush(Qt::black);
    canvas.Rectangle(b.CalcPosValue(12), y0, b.CalcPosValue(24), y0 + 12);
    canvas.Rectangle(b.CalcPosValue(36), y0, b.CalcPosValue(48), y0 + 12);
    const int rowHeight = std::abs(l.CalcPosValue(1) - l.CalcPosValue(0));
    for (int day = 0; day < 7; ++day)
      for (int bin = 0; bin < 576; ++bin) {
        const double hour = bin / 12.0;
        const double zt = std::fmod(hour + day * 0.3, 24.0);
        const double active = zt > 12 ? 0.8 : 0.1;
        const int base = l.CalcPosValue(day + 1);
        const int x = b.CalcPosValue(hour);
        canvas.Line(x, base, x, base - static_cast<int>(active * rowHeight * (0.5 + 0.5 * std::sin(bin * 1.7))));
      }
  };
  Chart.OnAfterDraw = [](TChart& c, TChartCanvas& canvas) {
    canvas.SetPen(Qt::red);
    canvas.Line(c.BottomAxis().CalcPosValue(12), c.LeftAxis().CalcPosValue(1),
                c.BottomAxis().CalcPosValue(14), c.LeftAxis().CalcPosValue(7));
  };
}

// Resizes the grid to 10 x 8 and writes only columns 2 to 9 and rows 7 down to 2 (j = 0 to 5 maps
// to 7 - j). Each value is 20 plus peaks of 200 near (1.5, 4) and 80 at (6, 1); at i = 1, j = 4 it
// comes to about 204. The Z range runs from -1 to the highest value written.
void FillExampleSurface(TPlot3D& plot) {
  plot.resize(560, 400);
  plot.Matrix().Resize(10, 8);
  plot.SetXRange(0, 9);
  plot.SetYRange(0, 7);
  plot.HighColor = Qt::red;
  plot.LowColor = Qt::blue;
  double highest = 0;
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 8; ++i) {
      const double seconds = 20 + 200 * std::exp(-((i - 1.5) * (i - 1.5) + (j - 4) * (j - 4)) / 3.0) +
                             80 * std::exp(-((i - 6) * (i - 6) + (j - 1) * (j - 1)) / 2.0);
      plot.Matrix().SetValue(i + 2, 7 - j, seconds);
      highest = std::max(highest, seconds);
    }
  plot.SetZRange(-1, highest);
}
