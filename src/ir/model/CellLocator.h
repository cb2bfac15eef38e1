#pragma once

#include <cstdint>
#include <vector>

#include "ir/model/Grid.h"

// Finds the cells of an occupancy grid that hold a point, as testing every
// cell would. The window lays the cells out as a lattice (each column shares
// its x edges, each row its y edges, edges rising); then at most one cell
// holds a point and it is found from the edges instead of all cells being
// tested per record. Any other layout is tested cell by cell.
class TCellLocator {
 public:
  explicit TCellLocator(const TGrid& grid);

  template <typename F>
  void ForEachCellHolding(double x, double y, F&& f) const {
    if (lattice_) {
      const int32_t i = Interval(xEdges_, x), j = Interval(yEdges_, y);
      if (i >= 0 && j >= 0) f(j * cols_ + i);
      return;
    }
    for (int32_t c = 0; c < int32_t(cells_.size()); ++c)
      if (cells_[size_t(c)].Contains(x, y)) f(c);
  }

 private:
  // Index of the interval [edges[k], edges[k + 1]) holding v, or -1.
  static int32_t Interval(const std::vector<double>& edges, double v);

  std::vector<TRectangle> cells_;
  bool lattice_ = false;
  int32_t cols_ = 0;
  std::vector<double> xEdges_, yEdges_;
};
