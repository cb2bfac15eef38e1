// The 3-D occupancy plot's matrix, with and without the margin.
#include <gtest/gtest.h>

#include "ir/charts/OccupancyPlot.h"
#include "ir/model/Grid.h"

namespace {

// Cell k holds k + 1 seconds overall and 2 x (k + 1) in block 2.
TGrid Grid() {
  TGrid g;
  g.Init(8, 6);
  g.SetBlockCount(2);
  for (int k = 0; k < 48; ++k) {
    g.Total.Occupancy[size_t(k)] = float(k + 1);
    g.BlockGrids[1].Occupancy[size_t(k)] = float(2 * (k + 1));
  }
  return g;
}

TEST(OccupancyPlot, MatrixWithAndWithoutMargin) {
  struct Case {
    bool margin;
    int columns, rows;
    double x0, x1, y0, y1;
    int cell0Column, cell0Row, cell47Column, cell47Row;
  } cases[] = {
      {true, 10, 8, 0, 9, 0, 7, 2, 7, 9, 2},
      {false, 8, 6, 1, 8, 1, 6, 1, 6, 8, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.margin);
    TGrid g = Grid();
    const TOccupancyPlot p = OccupancyPlot(g, 0, c.margin);
    EXPECT_EQ(p.Columns, c.columns);
    EXPECT_EQ(p.Rows, c.rows);
    EXPECT_EQ(p.XMinimum, c.x0);
    EXPECT_EQ(p.XMaximum, c.x1);
    EXPECT_EQ(p.YMinimum, c.y0);
    EXPECT_EQ(p.YMaximum, c.y1);
    EXPECT_EQ(p.Value(c.cell0Column, c.cell0Row), 1);
    EXPECT_EQ(p.Value(c.cell47Column, c.cell47Row), 48);
    // Cell 9 = (i 1, j 1): one column right of and one row above cell 0.
    EXPECT_EQ(p.Value(c.cell0Column + 1, c.cell0Row - 1), 10);
    EXPECT_EQ(p.ZMaximum, 48);
    EXPECT_EQ(g.Total.MaxValue, 48);
    double sum = 0;
    for (double v : p.Values) sum += v;
    EXPECT_EQ(sum, 48 * 49 / 2);  // the margin stays 0
  }
}

TEST(OccupancyPlot, SourceByTimeRangeEntry) {
  TGrid g = Grid();
  EXPECT_EQ(OccupancyPlot(g, 2, false).ZMaximum, 96);
  EXPECT_EQ(g.BlockGrids[1].MaxValue, 96);
  EXPECT_EQ(OccupancyPlot(g, 1, false).ZMaximum, 0);
  EXPECT_EQ(OccupancyPlot(g, -1, false).ZMaximum, 48);  // no entry: the whole window
  // A block the grid does not hold draws an empty plot.
  const TOccupancyPlot none = OccupancyPlot(g, 3, true);
  EXPECT_EQ(none.Columns, 10);
  EXPECT_EQ(none.ZMaximum, 0);
  for (double v : none.Values) EXPECT_EQ(v, 0);
}

}  // namespace
