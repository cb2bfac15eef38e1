#pragma once

#include <cstddef>
#include <vector>

struct TGrid;

// The 3-D time-distribution plot of the occupancy grid: seconds spent in
// each grid cell, the cage corner at x = 0, y = 0 in the front left. With
// the margin an empty row and column border the cells on every side.
struct TOccupancyPlot {
  int Columns = 0, Rows = 0;
  double XMinimum = 0, XMaximum = 0, YMinimum = 0, YMaximum = 0;
  double ZMaximum = 0;  // the largest cell
  std::vector<double> Values;  // Columns x Rows, row by row

  // Cells counted from 1, as the plot's matrix counts them.
  double Value(int column, int row) const { return Values[std::size_t((row - 1) * Columns + (column - 1))]; }
};

// Of the whole analysis window for entry 0 (or no entry) of the time-range
// list, of block n for entry n; a block the grid does not hold gives an
// empty picture. The maximum is also kept in the source's MaxValue.
TOccupancyPlot OccupancyPlot(TGrid& grid, int rangeEntry, bool margin);
