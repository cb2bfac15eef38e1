#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QVector>

// What chart drawing callbacks draw with: a pen, a brush and a font that stay
// set until changed, and shapes in pixels of the target being drawn. Corners
// are given as on a window canvas: the right and bottom edges are exclusive.
class TChartCanvas {
 public:
  TChartCanvas(QPainter& painter, QSize size);

  QPainter& Painter() { return painter_; }
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }

  void SetPen(const QColor& color, int width = 1, Qt::PenStyle style = Qt::SolidLine);
  void SetPenColor(const QColor& color);
  void SetPenWidth(int width);
  // Qt::DiagCrossPattern gives the diagonal cross hatch.
  void SetBrush(const QColor& color, Qt::BrushStyle style = Qt::SolidPattern);
  void SetBrushClear();
  void SetFont(const QFont& font);
  void SetFontSize(int points);
  void SetFontColor(const QColor& color) { font_color_ = color; }

  void Rectangle(int x0, int y0, int x1, int y1);
  void Ellipse(int x0, int y0, int x1, int y1);
  void MoveTo(int x, int y) { position_ = {x, y}; }
  void LineTo(int x, int y);
  void Line(int x0, int y0, int x1, int y1);
  void Polyline(const QVector<QPoint>& points);
  void FillRect(const QRect& rect, const QColor& color);
  // Text with its top left corner at (x, y), on a transparent background.
  void TextOut(int x, int y, const QString& text);

 private:
  static QRect Box(int x0, int y0, int x1, int y1);

  QPainter& painter_;
  QSize size_;
  QPoint position_;
  QColor font_color_ = Qt::black;
};
