#pragma once

#include "platform/chart/ChartSeries.h"

// Vertical bars from zero to each value. The bar series of one chart stand side
// by side at a shared x; each bar takes its point's colour.
class TBarSeries : public TChartSeries {
 public:
  TBarSeries() = default;

  int BarWidthPercent = 70;  // of the smallest x step, shared by the bar series
  QColor BarPenColor = Qt::black;
  bool MarksVisible = false;  // the value written above each bar

  bool IsBar() const override { return true; }
  bool XRange(double& low, double& high) const override;
  bool YRange(double& low, double& high) const override;
  void Draw(QPainter& painter, const TSeriesGeometry& geometry) const override;
  void DrawLegendIcon(QPainter& painter, const QRectF& rect) const override;

 private:
  double XStep() const;
};
