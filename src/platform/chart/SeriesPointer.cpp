/*
 * Draws one point symbol centred on the given point. Filled shapes take their outline from the
 * pointer's pen and their fill from its brush, or from the point's colour when the brush is
 * invalid; the line-only styles draw in that fill colour instead.
 */
#include "platform/chart/SeriesPointer.h"

#include <QPolygonF>

void TSeriesPointer::Draw(QPainter& painter, QPointF c, const QColor& pointColor) const {
  const double w = HorizSize, h = VertSize;
  painter.setPen(QPen(PenColor, 1));
  painter.setBrush(BrushColor.isValid() ? BrushColor : pointColor);
  // The sizes are half extents: HorizSize 4 and VertSize 4 give an 8 by 8 box reaching 4 pixels to
  // each side of the centre.
  const QRectF box(c.x() - w, c.y() - h, 2 * w, 2 * h);
  const QLineF horizontal(c.x() - w, c.y(), c.x() + w, c.y());
  const QLineF vertical(c.x(), c.y() - h, c.x(), c.y() + h);
  const QLineF falling(box.topLeft(), box.bottomRight());
  const QLineF rising(box.bottomLeft(), box.topRight());
  // Line-only symbols take the point's colour, as they have no fill to show it.
  const QPen linePen(BrushColor.isValid() ? BrushColor : pointColor, 1);
  switch (Style) {
    case TPointerStyle::Rectangle: painter.drawRect(box); break;
    case TPointerStyle::Circle: painter.drawEllipse(box); break;
    case TPointerStyle::Triangle:
      // The apex at c.y() - h is the top, as y grows downward; DownTriangle puts it at the bottom.
      painter.drawPolygon(QPolygonF({{c.x() - w, c.y() + h}, {c.x() + w, c.y() + h}, {c.x(), c.y() - h}}));
      break;
    case TPointerStyle::DownTriangle:
      painter.drawPolygon(QPolygonF({{c.x() - w, c.y() - h}, {c.x() + w, c.y() - h}, {c.x(), c.y() + h}}));
      break;
    case TPointerStyle::Diamond:
      painter.drawPolygon(QPolygonF({{c.x(), c.y() - h}, {c.x() + w, c.y()}, {c.x(), c.y() + h}, {c.x() - w, c.y()}}));
      break;
    case TPointerStyle::Cross:
      painter.setPen(linePen);
      painter.drawLine(horizontal);
      painter.drawLine(vertical);
      break;
    case TPointerStyle::DiagCross:
      painter.setPen(linePen);
      painter.drawLine(falling);
      painter.drawLine(rising);
      break;
    case TPointerStyle::Star:
      painter.setPen(linePen);
      for (const QLineF& line : {horizontal, vertical, falling, rising}) painter.drawLine(line);
      break;
    case TPointerStyle::SmallDot:
      // A 3-pixel pen makes the dot, and the sizes play no part.
      painter.setPen(QPen(BrushColor.isValid() ? BrushColor : pointColor, 3));
      painter.drawPoint(c);
      break;
  }
}
