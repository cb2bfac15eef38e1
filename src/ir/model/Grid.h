#pragma once

#include <cstdint>
#include <vector>

#include "ir/model/Geometry.h"

// Seconds spent in each cell of the occupancy map.
struct TGridData {
  int32_t CellCount = 0;
  int32_t Cols = 8;
  int32_t Rows = 6;
  double MaxValue = 0.0;
  std::vector<float> Occupancy;

  void Init(int32_t cols, int32_t rows);
  void Clear();
};

// The occupancy grid over the cage: one map for the whole analysis window and
// one per time block.
struct TGrid {
  int32_t Cols = 0, Rows = 0, CellCount = 0;
  int32_t BlockCount = 0;
  TGridData Total;
  std::vector<TRectangle> Cells;
  std::vector<TGridData> BlockGrids;

  TGrid();
  void Init(int32_t cols, int32_t rows);
  void SetBlockCount(int32_t n);
  void SetCell(int32_t index, double x0, double y0, double x1, double y1);
  void Clear();
};
