/*
 * Draws line, point and fast-line series. TLineSeries draws one segment per pair of neighbouring
 * points, then symbols unless they are too crowded. TFastLineSeries reduces the points that share
 * a pixel column to four values and draws one polyline. When the x values are sorted, it works
 * only on the window of points shown on the x axis.
 */
#include "platform/chart/LineSeries.h"

#include <QPolygonF>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

void TLineSeries::Draw(QPainter& painter, const TSeriesGeometry& g) const {
  const int n = Count();
  if (LineVisible && LineStyle != Qt::NoPen) {
    for (int i = 1; i < n; ++i) {
      // The pen is rebuilt for each segment, which takes the colour of the point it ends at.
      painter.setPen(QPen(ValueColor(i), std::max(1, LineWidth), LineStyle));
      painter.drawLine(QPointF(g.XPixel(XValue(i - 1)), g.YPixel(YValue(i - 1))),
                       QPointF(g.XPixel(XValue(i)), g.YPixel(YValue(i))));
    }
  }
  // A series without a line, such as TPointSeries, always gets its symbols, however crowded.
  if (!Pointer.Visible || (LineVisible && SymbolsCrowd(g))) return;
  for (int i = 0; i < n; ++i)
    Pointer.Draw(painter, QPointF(g.XPixel(XValue(i)), g.YPixel(YValue(i))), ValueColor(i));
}

// Symbols closer than their own width merge into a band that hides the line
// and the values; the line alone then shows them.
bool TLineSeries::SymbolsCrowd(const TSeriesGeometry& g) const {
  const int n = Count();
  if (n < 2) return false;
  const double width = g.XPixel(XValue(n - 1)) - g.XPixel(XValue(0));
  // The average pixel spacing is compared with twice HorizSize. For example, 101 points over 400
  // px are 4 px apart, and with HorizSize 3 the result is 4 < 6, so the symbols are skipped.
  return std::abs(width) / (n - 1) < 2.0 * Pointer.HorizSize;
}

void TLineSeries::DrawLegendIcon(QPainter& painter, const QRectF& rect) const {
  if (LineVisible) {
    painter.setPen(QPen(SeriesColor(), std::max(1, LineWidth), LineStyle));
    painter.drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
  }
  if (Pointer.Visible) Pointer.Draw(painter, rect.center(), SeriesColor());
}

void TFastLineSeries::Draw(QPainter& painter, const TSeriesGeometry& g) const {
  const auto& xs = XValues();
  const auto& ys = YValues();
  if (xs.size() < 2) return;
  size_t first = 0, last = xs.size();
  if (XSorted()) {
    // Only the points inside the shown range, and one on each side of it.
    const QCPRange shown = g.XAxis->range();
    first = static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), shown.lower) - xs.begin());
    last = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), shown.upper) - xs.begin());
    // Widening the window by one point on each side keeps the segments that cross the plot's left
    // and right edges.
    first = first > 0 ? first - 1 : 0;
    last = std::min(xs.size(), last + 1);
  }
  QPolygonF line;
  // The reservation is capped at 16384 points, so a huge window does not allocate up front.
  line.reserve(static_cast<qsizetype>(std::min<size_t>(last - first, 4 * 4096)));
  for (size_t i = first; i < last;) {
    const double column = std::floor(g.XPixel(xs[i]));
    double low = g.YPixel(ys[i]), high = low;
    const double entry = low;
    size_t j = i + 1;
    double exit = low;
    // Consecutive points whose x falls in the same floored pixel column are merged into one group.
    while (j < last && std::floor(g.XPixel(xs[j])) == column) {
      exit = g.YPixel(ys[j]);
      low = std::min(low, exit);
      high = std::max(high, exit);
      ++j;
    }
    line << QPointF(column, entry);
    // A merged column keeps its entry, low, high and exit values, so its vertical extent shows and
    // the line leaves from the last value. For example, y pixels 50, 20, 80, 40, 60 in column 10
    // give (10,50), (10,20), (10,80), (10,60).
    if (j - i > 1) line << QPointF(column, low) << QPointF(column, high) << QPointF(column, exit);
    i = j;
  }
  painter.setPen(QPen(SeriesColor(), std::max(1, LineWidth)));
  painter.drawPolyline(line);
}

void TFastLineSeries::DrawLegendIcon(QPainter& painter, const QRectF& rect) const {
  painter.setPen(QPen(SeriesColor(), std::max(1, LineWidth)));
  painter.drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}
