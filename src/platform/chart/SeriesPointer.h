#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

// The nine symbol styles, numbered as the chart configuration lists them.
enum class TPointerStyle {
  Rectangle = 0,
  Circle,
  Triangle,
  DownTriangle,
  Cross,
  DiagCross,
  Star,
  Diamond,
  SmallDot,
};

// The symbol drawn at each point of a line or point series.
struct TSeriesPointer {
  bool Visible = true;
  TPointerStyle Style = TPointerStyle::Rectangle;
  int HorizSize = 4;  // half width in pixels
  int VertSize = 4;   // half height in pixels
  QColor PenColor = Qt::black;
  // The fill; when invalid each symbol takes its point's colour.
  QColor BrushColor;

  void Draw(QPainter& painter, QPointF centre, const QColor& pointColor) const;
};
