#pragma once

#include "platform/chart/ChartSeries.h"
#include "platform/chart/SeriesPointer.h"

#include <QPen>

// Points joined by lines, with a symbol at each point while the points lie
// farther apart than a symbol is wide. Each segment takes the colour of the
// point it runs to.
class TLineSeries : public TChartSeries {
 public:
  TLineSeries() = default;

  bool LineVisible = true;
  int LineWidth = 1;
  Qt::PenStyle LineStyle = Qt::SolidLine;
  TSeriesPointer Pointer;

  void Draw(QPainter& painter, const TSeriesGeometry& geometry) const override;
  void DrawLegendIcon(QPainter& painter, const QRectF& rect) const override;

 private:
  bool SymbolsCrowd(const TSeriesGeometry& geometry) const;
};

// Symbols only.
class TPointSeries : public TLineSeries {
 public:
  TPointSeries() { LineVisible = false; }
};

// A line without symbols for long signals: where many points fall on one pixel
// column only their lowest and highest values are drawn, which looks the same.
class TFastLineSeries : public TChartSeries {
 public:
  TFastLineSeries() = default;

  int LineWidth = 1;

  void Draw(QPainter& painter, const TSeriesGeometry& geometry) const override;
  void DrawLegendIcon(QPainter& painter, const QRectF& rect) const override;
};
