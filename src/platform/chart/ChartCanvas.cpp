/*
 * Wraps a QPainter so that drawing callbacks can draw with window-canvas-style calls. Pen, brush
 * and font stay set on the painter until changed. A current position carries from MoveTo, LineTo,
 * Line and Polyline to the next LineTo. The text colour is kept apart from the pen and swapped in
 * only while TextOut draws.
 */
#include "platform/chart/ChartCanvas.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstdlib>

TChartCanvas::TChartCanvas(QPainter& painter, QSize size) : painter_(painter), size_(size) {
  painter_.setPen(QPen(Qt::black, 1));
  painter_.setBrush(Qt::white);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void TChartCanvas::SetPen(const QColor& color, int width, Qt::PenStyle style) {
  // Widths below 1 are raised to 1, as in SetPenWidth.
  painter_.setPen(QPen(color, std::max(1, width), style));
}

void TChartCanvas::SetPenColor(const QColor& color) {
  QPen pen = painter_.pen();
  pen.setColor(color);
  painter_.setPen(pen);
}

void TChartCanvas::SetPenWidth(int width) {
  QPen pen = painter_.pen();
  pen.setWidth(std::max(1, width));
  painter_.setPen(pen);
}

void TChartCanvas::SetBrush(const QColor& color, Qt::BrushStyle style) {
  painter_.setBrush(QBrush(color, style));
}

void TChartCanvas::SetBrushClear() { painter_.setBrush(Qt::NoBrush); }

void TChartCanvas::SetFont(const QFont& font) { painter_.setFont(font); }

void TChartCanvas::SetFontSize(int points) {
  QFont font = painter_.font();
  font.setPointSize(std::max(1, points));
  painter_.setFont(font);
}

// A one-pixel outline of a QRect covers its width plus one pixel.
QRect TChartCanvas::Box(int x0, int y0, int x1, int y1) {
  // Corners may come in any order. For example, (10, 10, 20, 20) gives QRect(10, 10, 9, 9), whose
  // outline covers pixels 10 to 19, so edge 20 stays excluded.
  return QRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) - 1, std::abs(y1 - y0) - 1);
}

void TChartCanvas::Rectangle(int x0, int y0, int x1, int y1) { painter_.drawRect(Box(x0, y0, x1, y1)); }

void TChartCanvas::Ellipse(int x0, int y0, int x1, int y1) { painter_.drawEllipse(Box(x0, y0, x1, y1)); }

void TChartCanvas::LineTo(int x, int y) {
  painter_.drawLine(position_, QPoint(x, y));
  position_ = {x, y};
}

void TChartCanvas::Line(int x0, int y0, int x1, int y1) {
  MoveTo(x0, y0);
  LineTo(x1, y1);
}

void TChartCanvas::Polyline(const QVector<QPoint>& points) {
  // Fewer than two points draw nothing and leave the current position as it was.
  if (points.size() < 2) return;
  painter_.drawPolyline(points.data(), static_cast<int>(points.size()));
  position_ = points.back();
}

void TChartCanvas::FillRect(const QRect& rect, const QColor& color) { painter_.fillRect(rect, color); }

void TChartCanvas::TextOut(int x, int y, const QString& text) {
  const QPen pen = painter_.pen();
  painter_.setPen(font_color_);
  // drawText places the baseline, so the ascent moves the given top edge down to it; the pen is
  // restored afterwards for later shapes.
  painter_.drawText(QPoint(x, y + painter_.fontMetrics().ascent()), text);
  painter_.setPen(pen);
}
