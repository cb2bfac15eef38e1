/*
 * Draws bars centred on each x, in a group sized from the smallest x gap, with this series' bar in
 * the slot the chart assigns among its bar series. The value ranges are widened so that whole bars
 * and their zero base fit.
 */
#include "platform/chart/BarSeries.h"

#include <algorithm>
#include <cmath>

// Returns the smallest positive gap between sorted x values, skipping duplicates: {0, 2, 3, 3}
// gives gaps 2, 1 and 0, so 1. With fewer than two distinct x the step is 1.
double TBarSeries::XStep() const {
  std::vector<double> xs = XValues();
  std::sort(xs.begin(), xs.end());
  double step = 0;
  for (size_t i = 1; i < xs.size(); ++i)
    if (xs[i] > xs[i - 1] && (step == 0 || xs[i] - xs[i - 1] < step)) step = xs[i] - xs[i - 1];
  return step > 0 ? step : 1.0;
}

bool TBarSeries::XRange(double& low, double& high) const {
  if (!TChartSeries::XRange(low, high)) return false;
  low -= XStep() / 2;
  high += XStep() / 2;
  return true;
}

// Zero is always inside the range, so every bar's base is visible.
bool TBarSeries::YRange(double& low, double& high) const {
  if (!TChartSeries::YRange(low, high)) return false;
  low = std::min(low, 0.0);
  high = std::max(high, 0.0);
  return true;
}

void TBarSeries::Draw(QPainter& painter, const TSeriesGeometry& g) const {
  const double step = XStep();
  const double groupWidth = step * BarWidthPercent / 100.0;
  const double barWidth = groupWidth / std::max(1, g.BarSlots);
  // Step 1 at 70% makes a group 0.7 wide; with 2 slots each bar is 0.35, and slot 1 starts at
  // offset 0, from x to x + 0.35.
  const double offset = -groupWidth / 2 + g.BarSlot * barWidth;
  for (int i = 0; i < Count(); ++i) {
    const double left = XValue(i) + offset;
    const QRectF bar(QPointF(g.XPixel(left), g.YPixel(YValue(i))),
                     QPointF(g.XPixel(left + barWidth), g.YPixel(0.0)));
    painter.setPen(QPen(BarPenColor, 1));
    painter.setBrush(ValueColor(i));
    painter.drawRect(bar.normalized());
    if (!MarksVisible) continue;
    const QString text = QString::number(YValue(i), 'g', 6);
    const QFontMetrics metrics(painter.font());
    const QRectF box = metrics.boundingRect(text).adjusted(-3, -1, 3, 1);
    // The mark sits 4 pixels above the bar's upper edge in pixels, whether the value is positive
    // or negative.
    const QRectF mark(bar.center().x() - box.width() / 2, std::min(bar.top(), bar.bottom()) - box.height() - 4,
                      box.width(), box.height());
    painter.setBrush(QColor(255, 255, 225));
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(mark);
    painter.drawText(mark, Qt::AlignCenter, text);
  }
}

void TBarSeries::DrawLegendIcon(QPainter& painter, const QRectF& rect) const {
  painter.setPen(QPen(BarPenColor, 1));
  painter.setBrush(SeriesColor());
  painter.drawRect(rect.adjusted(rect.width() / 4, 0, -rect.width() / 4, 0));
}
