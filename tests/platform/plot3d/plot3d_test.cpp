/*
 * Tests TMatrix's one-based, checked cells and TPlot3D's rendering. The highest cell's projected
 * peak must be the top of the drawn mesh, and the fill below it must lean towards the high colour.
 * Degenerate ranges and tiny sizes must still produce an image.
 */
#include "platform/Application.h"
#include "platform/plot3d/Plot3D.h"

#include <QPainter>

#include <gtest/gtest.h>

TEST(Matrix, CellsAreCountedFromOneAndChecked) {
  TMatrix matrix;
  matrix.Resize(8, 6);
  matrix.SetValue(1, 1, 2.5);
  matrix.SetValue(8, 6, 7);
  EXPECT_EQ(matrix.Value(1, 1), 2.5);
  EXPECT_EQ(matrix.Value(8, 6), 7);
  EXPECT_EQ(matrix.MaxValue(), 7);
  // Zero, or one past either dimension, is rejected with EPlatformError.
  for (auto [c, r] : {std::pair{0, 1}, {1, 0}, {9, 1}, {1, 7}})
    EXPECT_THROW(matrix.SetValue(c, r, 1), EPlatformError) << c << "," << r;
  matrix.Resize(10, 8);
  // After growing, the new corner cell reads 0.
  EXPECT_EQ(matrix.Value(10, 8), 0);
  matrix.Resize(-1, 3);
  EXPECT_EQ(matrix.Columns(), 0);
  // A negative column count leaves the matrix empty, so any read fails.
  EXPECT_THROW(matrix.Value(1, 1), EPlatformError);
}

TEST(Plot3D, HighestCellIsDrawnAtItsProjectedPeak) {
  TPlot3D plot;
  plot.resize(400, 300);
  plot.Matrix().Resize(10, 8);
  plot.SetXRange(0, 9);
  plot.SetYRange(0, 7);
  plot.SetZRange(0, 200);
  plot.MeshColor = QColor(0, 255, 0);
  plot.LowColor = Qt::white;
  plot.HighColor = Qt::red;
  plot.Matrix().SetValue(4, 3, 100);  // x = 3, y = 2

  const QImage image = plot.ToImage();
  const QPointF peak = plot.Project(3, 2, 100, image.size());
  const QPointF base = plot.Project(3, 2, 0, image.size());
  // The peak projects more than 50 pixels above its base on a 300-pixel image.
  EXPECT_LT(peak.y(), base.y() - 50);
  // The topmost mesh pixel is the peak: every edge runs down from it.
  int top = image.height();
  int topX = -1;
  // The scan stops at the first row that holds a mainly green pixel (the mesh colour) and keeps
  // that pixel's leftmost x.
  for (int y = 0; y < image.height() && topX < 0; ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 180 && c.red() < 100 && c.blue() < 100) {
        top = y;
        topX = x;
        break;
      }
    }
  EXPECT_NEAR(top, peak.y(), 2);
  EXPECT_NEAR(topX, peak.x(), 3);
  // Below the peak the fill is graded towards the high colour.
  const QColor below = image.pixelColor(peak.toPoint() + QPoint(0, 8));
  EXPECT_GT(below.red(), 200);
  EXPECT_LT(below.green(), 250);
}

TEST(Plot3D, DegenerateRangesAndTinyMatricesDrawWithoutFault) {
  TPlot3D plot;
  plot.resize(50, 40);
  plot.SetXRange(3, 3);
  plot.SetYRange(5, 1);
  plot.SetZRange(0, 0);
  plot.Matrix().Resize(1, 1);
  EXPECT_FALSE(plot.ToImage().isNull());
  plot.Matrix().Resize(2, 2);
  plot.Matrix().SetValue(2, 2, 1e300);
  EXPECT_FALSE(plot.ToImage(QSize(1, 1)).isNull());
}
