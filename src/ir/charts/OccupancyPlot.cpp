/*
 * Turns one occupancy grid into the plot's matrix. Size, axis ranges and a zero-filled matrix are
 * set before the source is looked up, so a missing block still gives a full empty picture. Each
 * cell is then copied in with its row order flipped.
 */
#include "ir/charts/OccupancyPlot.h"

#include <algorithm>

#include "common/stats/Statistics.h"
#include "ir/model/Grid.h"

namespace {

TGridData* SourceGrid(TGrid& grid, int rangeEntry) {
  if (rangeEntry <= 0) return &grid.Total;
  if (size_t(rangeEntry) > grid.BlockGrids.size()) return nullptr;
  return &grid.BlockGrids[size_t(rangeEntry - 1)];
}

}  // namespace

TOccupancyPlot OccupancyPlot(TGrid& grid, int rangeEntry, bool margin) {
  const int m = margin ? 1 : 0;
  const int cols = std::max(grid.Cols, 0), rows = std::max(grid.Rows, 0);
  TOccupancyPlot plot;
  plot.Columns = cols + 2 * m;
  plot.Rows = rows + 2 * m;
  plot.XMinimum = 1 - m;
  plot.XMaximum = plot.Columns - m;
  plot.YMinimum = 1 - m;
  plot.YMaximum = plot.Rows - m;
  plot.Values.assign(size_t(plot.Columns) * size_t(plot.Rows), 0.0);
  TGridData* source = SourceGrid(grid, rangeEntry);
  if (!source) return plot;
  // With no columns or no rows the count is 0, so the loop never divides by cols.
  const int cells = std::min<int>(cols * rows, int(source->Occupancy.size()));
  source->MaxValue = ArrayMaxF(source->Occupancy.data(), cells);
  plot.ZMaximum = source->MaxValue;
  for (int k = 0; k < cells; ++k) {
    const int i = k % cols, j = k / cols;
    // With cols 3, rows 2 and the margin, k = 4 gives i 1 and j 1, so column 3 and row 2.
    const int column = i + 1 + m, row = rows + m - j;
    plot.Values[size_t((row - 1) * plot.Columns + (column - 1))] = source->Occupancy[size_t(k)];
  }
  return plot;
}
