/*
 * Sizes the occupancy grid and its per-block copies. Init sizes the cell list, the total and every
 * block to cols x rows. SetBlockCount sizes new blocks to the current dimensions. Clear zeroes the
 * occupancy but keeps the cells.
 */
#include "ir/model/Grid.h"

#include <algorithm>

void TGridData::Init(int32_t cols, int32_t rows) {
  Cols = cols;
  Rows = rows;
  // A negative dimension counts as zero, so it gives no cells.
  CellCount = std::max(cols, 0) * std::max(rows, 0);
  Occupancy.assign(size_t(CellCount), 0.0f);
}

void TGridData::Clear() { std::fill(Occupancy.begin(), Occupancy.end(), 0.0f); }

TGrid::TGrid() {
  // The default grid is 8 x 6 with one block.
  Init(8, 6);
  SetBlockCount(1);
}

void TGrid::Init(int32_t cols, int32_t rows) {
  Cols = cols;
  Rows = rows;
  CellCount = std::max(cols, 0) * std::max(rows, 0);
  Total.Init(cols, rows);
  Cells.resize(size_t(CellCount));
  for (TGridData& block : BlockGrids) block.Init(cols, rows);
}

void TGrid::SetBlockCount(int32_t n) {
  BlockCount = std::max(n, 0);
  BlockGrids.resize(size_t(BlockCount));
  for (TGridData& block : BlockGrids) block.Init(Cols, Rows);
}

void TGrid::SetCell(int32_t index, double x0, double y0, double x1, double y1) {
  // An out-of-range index is ignored.
  if (index >= 0 && index < CellCount) Cells[size_t(index)].Set(x0, y0, x1, y1);
}

void TGrid::Clear() {
  Total.Clear();
  for (TGridData& block : BlockGrids) block.Clear();
}
