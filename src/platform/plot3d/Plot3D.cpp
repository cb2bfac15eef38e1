/*
 * Paints the matrix as an obliquely projected surface onto any QPainter. Render is shared by
 * paintEvent, ToImage and the SVG clipboard copy. Render draws the Y axis first, then the mesh
 * cells, then the X and Z axes with their value labels, so the Y axis lies behind the surface.
 * Every point goes through Project, which maps each coordinate through its TRange to a fraction of
 * the box.
 */
#include "platform/plot3d/Plot3D.h"

#include "platform/PictureClipboard.h"

#include <QBuffer>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace {

// The share of the picture the box takes, and how far the depth axis leans.
constexpr double Border = 0.08;
// Project scales these by 0.6, so a 500-pixel-wide picture leans the depth axis 150 pixels to the
// right.
constexpr double DepthShare = 0.5;
constexpr double HeightShare = 0.5;

QColor Between(const QColor& low, const QColor& high, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(low.redF() + (high.redF() - low.redF()) * t,
                          low.greenF() + (high.greenF() - low.greenF()) * t,
                          low.blueF() + (high.blueF() - low.blueF()) * t);
}

}  // namespace

// A 1 by 1 matrix has no cells, so nothing but the axes is drawn until the matrix is resized to at
// least 2 by 2.
TPlot3D::TPlot3D(QWidget* parent) : QWidget(parent) {
  matrix_.Resize(1, 1);
  setAutoFillBackground(false);
}

// Gives 0 at Minimum and 1 at Maximum. Widened keeps Maximum above Minimum for finite input, so
// the divisor is not 0.
double TPlot3D::TRange::Fraction(double value) const { return (value - Minimum) / (Maximum - Minimum); }

TPlot3D::TRange TPlot3D::Widened(double minimum, double maximum) {
  // Equal or crossed ends become one unit centred on the minimum: (3, 3) becomes 2.5..3.5 and (5,
  // 2) becomes 4.5..5.5.
  if (!(maximum > minimum)) return {minimum - 0.5, minimum + 0.5};
  return {minimum, maximum};
}

void TPlot3D::SetXRange(double minimum, double maximum) {
  x_ = Widened(minimum, maximum);
  update();
}

void TPlot3D::SetYRange(double minimum, double maximum) {
  y_ = Widened(minimum, maximum);
  update();
}

void TPlot3D::SetZRange(double minimum, double maximum) {
  z_ = Widened(minimum, maximum);
  update();
}

void TPlot3D::Clear() {
  matrix_.Fill(0.0);
  update();
}

double TPlot3D::ColumnX(int column) const {
  const int n = matrix_.Columns();
  // Spreads the columns evenly: 12 columns over -1..10 are one unit apart. A single column sits at
  // the minimum.
  return n > 1 ? x_.Minimum + (column - 1) * (x_.Maximum - x_.Minimum) / (n - 1) : x_.Minimum;
}

double TPlot3D::RowY(int row) const {
  const int n = matrix_.Rows();
  return n > 1 ? y_.Minimum + (row - 1) * (y_.Maximum - y_.Minimum) / (n - 1) : y_.Minimum;
}

// For a 500 by 400 picture, depthX is 150, depthY is 120, the front width is 270, the height is
// 200 and the origin is (40, 368). Z is clamped to the box, but X and Y are not.
QPointF TPlot3D::Project(double x, double y, double z, QSize size) const {
  const double w = size.width(), h = size.height();
  const double depthX = w * DepthShare * 0.6, depthY = h * DepthShare * 0.6;
  const double frontWidth = w * (1 - 2 * Border) - depthX;
  const double height = h * HeightShare;
  const QPointF origin(w * Border, h * (1 - Border));
  const double u = x_.Fraction(x), v = y_.Fraction(y);
  const double t = std::clamp(z_.Fraction(z), 0.0, 1.0);
  return {origin.x() + u * frontWidth + v * depthX, origin.y() - v * depthY - t * height};
}

// The Y axis runs into the picture along the floor and lies behind the
// surface; the X and Z axes run along its front and lie before it.
void TPlot3D::DrawAxes(QPainter& painter, QSize size, bool behind) const {
  struct TAxisLine {
    QColor Color;
    double X1, Y1, Z1;
    QString Text;
    bool Behind;
  };
  // Each axis runs from the common minimum corner to the maximum of its own coordinate.
  const TAxisLine lines[] = {
      {XAxisColor, x_.Maximum, y_.Minimum, z_.Minimum, "X", false},
      {YAxisColor, x_.Minimum, y_.Maximum, z_.Minimum, "Y", true},
      {ZAxisColor, x_.Minimum, y_.Minimum, z_.Maximum, "Z", false},
  };
  const QPointF origin = Project(x_.Minimum, y_.Minimum, z_.Minimum, size);
  for (const TAxisLine& line : lines) {
    if (line.Behind != behind) continue;
    const QPointF end = Project(line.X1, line.Y1, line.Z1, size);
    painter.setPen(QPen(line.Color, 1.5));
    painter.drawLine(origin, end);
    painter.drawText(end + QPointF(4, -4), line.Text);
  }
  // The Z value labels are drawn only in the front pass, right-aligned just left of the axis at
  // its top and at the floor.
  if (behind) return;
  const QPointF zTop = Project(x_.Minimum, y_.Minimum, z_.Maximum, size);
  painter.setPen(ZAxisColor);
  painter.drawText(QRectF(zTop.x() - 64, zTop.y() - 8, 60, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(z_.Maximum, 'g', 4));
  painter.drawText(QRectF(origin.x() - 64, origin.y() - 8, 60, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(z_.Minimum, 'g', 4));
}

void TPlot3D::Render(QPainter& painter, QSize size) const {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  painter.setRenderHint(QPainter::Antialiasing, true);
  DrawAxes(painter, size, true);
  DrawSurface(painter, size);
  DrawAxes(painter, size, false);
}

void TPlot3D::DrawSurface(QPainter& painter, QSize size) const {
  const int columns = matrix_.Columns(), rows = matrix_.Rows();
  if (columns < 2 || rows < 2) return;
  painter.setPen(QPen(MeshColor, 1));
  // Rows farther into the picture first, and within a row from left to right,
  // so that nearer cells are painted over farther ones.
  for (int row = rows - 1; row >= 1; --row) {
    for (int column = 1; column < columns; ++column) {
      // The corners go around the cell so the polygon does not cross itself.
      const int corners[4][2] = {{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
      QPolygonF cell;
      double sum = 0;
      for (const auto& c : corners) {
        const double z = matrix_.Value(c[0], c[1]);
        sum += z;
        cell << Project(ColumnX(c[0]), RowY(c[1]), z, size);
      }
      // The fill follows the mean of the four corner heights; Between clamps fractions outside the
      // Z range.
      painter.setBrush(Between(LowColor, HighColor, z_.Fraction(sum / 4)));
      painter.drawPolygon(cell);
    }
  }
}

QImage TPlot3D::ToImage(QSize size) const {
  if (size.isEmpty()) size = this->size();
  // An empty size falls back to the widget size, and expandedTo keeps the image at least 1 by 1.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
  QPainter painter(&image);
  Render(painter, size);
  return image;
}

void TPlot3D::CopyToClipboard() const {
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size());
  svg.setViewBox(rect());
  {
    // The painter is scoped so it ends, and the SVG is complete, before buffer.data() is read.
    QPainter painter(&svg);
    Render(painter, size());
  }
  CopyPictureToClipboard(ToImage(), buffer.data());
}

void TPlot3D::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Render(painter, size());
}
