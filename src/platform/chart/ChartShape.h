/*
 * Declares TChartShape, a series that draws one filled, outlined rectangle from its corner fields
 * instead of from its points.
 */
#pragma once

#include "platform/chart/ChartSeries.h"

// A rectangle between two corners given in axis values.
class TChartShape : public TChartSeries {
 public:
  TChartShape() = default;

  // Corners in axis values. Their order does not matter, because the extent and the drawing both
  // sort them.
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  QColor BrushColor = Qt::white;
  QColor PenColor = Qt::black;
  int PenWidth = 1;

  void SetBounds(double x0, double y0, double x1, double y1);

  bool XRange(double& low, double& high) const override;
  bool YRange(double& low, double& high) const override;
  void Draw(QPainter& painter, const TSeriesGeometry& geometry) const override;
  void DrawLegendIcon(QPainter& painter, const QRectF& rect) const override;
};
