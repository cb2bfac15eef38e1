#pragma once

#include "platform/plot3d/Matrix.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QWidget>

// A surface through a matrix seen obliquely: X runs to the right, Y into the
// picture (drawn up and to the right), Z upwards. Each mesh cell is filled with
// a colour graded by its height between LowColor and HighColor, and the cells
// are drawn from the back to the front so that nearer ones cover farther ones.
class TPlot3D : public QWidget {
 public:
  explicit TPlot3D(QWidget* parent = nullptr);

  TMatrix& Matrix() { return matrix_; }
  const TMatrix& Matrix() const { return matrix_; }

  // Column 1 lies at XMinimum and the last column at XMaximum; rows likewise on Y.
  // A range whose ends meet or cross is widened to one unit.
  void SetXRange(double minimum, double maximum);
  void SetYRange(double minimum, double maximum);
  // Heights are drawn within the Z range; higher values are drawn at its top.
  void SetZRange(double minimum, double maximum);
  // Sets every cell to 0.
  void Clear();

  // The colours show at the next repaint (update()).
  QColor HighColor = Qt::blue;
  QColor LowColor = Qt::blue;
  QColor MeshColor = Qt::green;
  QColor XAxisColor = Qt::red;
  QColor YAxisColor = QColor(0, 0, 128);
  QColor ZAxisColor = QColor(0, 128, 128);

  // Where a point of the plot space is drawn in a picture of the given size.
  QPointF Project(double x, double y, double z, QSize size) const;
  void Render(QPainter& painter, QSize size) const;
  QImage ToImage(QSize size = {}) const;
  // PNG and SVG of the plot.
  void CopyToClipboard() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct TRange {
    double Minimum, Maximum;
    double Fraction(double value) const;
  };
  static TRange Widened(double minimum, double maximum);
  double ColumnX(int column) const;
  double RowY(int row) const;
  void DrawSurface(QPainter& painter, QSize size) const;
  void DrawAxes(QPainter& painter, QSize size, bool behind) const;

  TMatrix matrix_;
  TRange x_{-1, 10}, y_{-1, 8}, z_{-1, 100};
};
