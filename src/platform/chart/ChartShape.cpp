/*
 * Holds a rectangle as two corners in axis values. Its extent on each axis is the pair of corners
 * in either order. Drawing converts both corners to pixels and normalizes the rectangle, so a
 * corner order that yields a negative width or height still draws.
 */
#include "platform/chart/ChartShape.h"

#include <algorithm>

void TChartShape::SetBounds(double x0, double y0, double x1, double y1) {
  X0 = x0;
  Y0 = y0;
  X1 = x1;
  Y1 = y1;
  // Only SetBounds redraws; assigning the corner fields directly shows at the next drawing.
  Changed();
}

bool TChartShape::XRange(double& low, double& high) const {
  low = std::min(X0, X1);
  high = std::max(X0, X1);
  return true;
}

bool TChartShape::YRange(double& low, double& high) const {
  low = std::min(Y0, Y1);
  high = std::max(Y0, Y1);
  return true;
}

void TChartShape::Draw(QPainter& painter, const TSeriesGeometry& g) const {
  // A pen width below 1 is drawn as 1.
  painter.setPen(QPen(PenColor, std::max(1, PenWidth)));
  painter.setBrush(BrushColor);
  painter.drawRect(QRectF(QPointF(g.XPixel(X0), g.YPixel(Y0)), QPointF(g.XPixel(X1), g.YPixel(Y1))).normalized());
}

void TChartShape::DrawLegendIcon(QPainter& painter, const QRectF& rect) const {
  painter.setPen(QPen(PenColor, 1));
  painter.setBrush(BrushColor);
  painter.drawRect(rect);
}
