/*
 * Builds TCellLocator's lattice lookup. The constructor takes the column edges from the first
 * row's cells and the row edges from the first column's cells. It accepts a lattice only when the
 * edges strictly rise and every cell matches its column and row edges exactly. Any failed check
 * returns early and leaves lattice_ false, so lookups test every cell. Interval then finds a
 * coordinate's edge interval by binary search.
 */
#include "ir/model/CellLocator.h"

#include <algorithm>

namespace {

struct TBounds {
  double xl, xh, yl, yh;
};

TBounds Normalized(const TRectangle& r) {
  return {std::min(r.X0, r.X1), std::max(r.X0, r.X1), std::min(r.Y0, r.Y1), std::max(r.Y0, r.Y1)};
}

bool Rising(const std::vector<double>& edges) {
  for (size_t k = 1; k < edges.size(); ++k)
    if (!(edges[k - 1] < edges[k])) return false;
  return true;
}

}  // namespace

TCellLocator::TCellLocator(const TGrid& grid) : cells_(grid.Cells), cols_(grid.Cols) {
  const int32_t cols = grid.Cols, rows = grid.Rows;
  // A cell list whose size is not cols x rows is never treated as a lattice.
  if (cols < 1 || rows < 1 || int64_t(cols) * rows != int64_t(cells_.size())) return;
  xEdges_.resize(size_t(cols) + 1);
  yEdges_.resize(size_t(rows) + 1);
  for (int32_t i = 0; i < cols; ++i) {
    const TBounds b = Normalized(cells_[size_t(i)]);
    xEdges_[size_t(i)] = b.xl;
    // Cell i + 1 overwrites cell i's upper edge with its own lower edge. The exact-match pass
    // below rejects any resulting gap or overlap.
    xEdges_[size_t(i) + 1] = b.xh;
  }
  for (int32_t j = 0; j < rows; ++j) {
    const TBounds b = Normalized(cells_[size_t(j) * size_t(cols)]);
    yEdges_[size_t(j)] = b.yl;
    yEdges_[size_t(j) + 1] = b.yh;
  }
  if (!Rising(xEdges_) || !Rising(yEdges_)) return;
  for (int32_t j = 0; j < rows; ++j)
    for (int32_t i = 0; i < cols; ++i) {
      const TBounds b = Normalized(cells_[size_t(j) * size_t(cols) + size_t(i)]);
      if (b.xl != xEdges_[size_t(i)] || b.xh != xEdges_[size_t(i) + 1] || b.yl != yEdges_[size_t(j)] ||
          b.yh != yEdges_[size_t(j) + 1])
        return;
    }
  lattice_ = true;
}

int32_t TCellLocator::Interval(const std::vector<double>& edges, double v) {
  // First edge above v; v lies in the interval before it when that exists.
  const auto above = std::upper_bound(edges.begin(), edges.end(), v);
  // A v equal to edges[k] lands in interval k, which matches the half-open Contains. Example: with
  // edges {0, 10, 20}, v = 10 gives 1, while v = 20 or v = -1 gives -1.
  if (above == edges.begin() || above == edges.end()) return -1;
  return int32_t(above - edges.begin()) - 1;
}
