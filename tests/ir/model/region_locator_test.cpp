#include <gtest/gtest.h>

#include <random>

#include "ir/model/CellLocator.h"

namespace {

std::vector<int32_t> Found(const TCellLocator& locator, double x, double y) {
  std::vector<int32_t> cells;
  locator.ForEachCellHolding(x, y, [&](int32_t c) { cells.push_back(c); });
  return cells;
}

std::vector<int32_t> EveryCellTested(const TGrid& grid, double x, double y) {
  std::vector<int32_t> cells;
  for (int32_t c = 0; c < grid.CellCount; ++c)
    if (grid.Cells[size_t(c)].Contains(x, y)) cells.push_back(c);
  return cells;
}

// The window's lattice, one with a cell given in reverse order, one with
// overlapping cells and one with a gap: the locator finds what testing every
// cell finds, on cell edges too.
TEST(CellLocator, FindsWhatTestingEveryCellFinds) {
  std::vector<TGrid> grids(4);
  for (TGrid& g : grids) {
    g.Init(8, 6);
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 8; ++i) g.SetCell(j * 8 + i, i * 210.0 / 8, j * 130.0 / 6, (i + 1) * 210.0 / 8, (j + 1) * 130.0 / 6);
  }
  grids[1].SetCell(9, 2 * 210.0 / 8, 130.0 / 6, 210.0 / 8, 2 * 130.0 / 6);  // reversed bounds
  grids[2].SetCell(9, 0, 0, 100, 100);                                         // overlaps others
  grids[3].SetCell(9, 30, 30, 40, 40);                                         // leaves a gap
  std::mt19937 random(5);
  std::uniform_real_distribution<double> coordinate(-10, 220);
  std::vector<std::pair<double, double>> points = {{0, 0}, {26.25, 21.0}, {210, 10}, {52.5, 130.0 / 6}};
  for (int k = 0; k < 2000; ++k) points.push_back({coordinate(random), coordinate(random) * 0.65});
  for (size_t g = 0; g < grids.size(); ++g) {
    const TCellLocator locator(grids[g]);
    for (const auto& [x, y] : points) EXPECT_EQ(Found(locator, x, y), EveryCellTested(grids[g], x, y)) << g << " " << x << "," << y;
  }
}

}  // namespace
