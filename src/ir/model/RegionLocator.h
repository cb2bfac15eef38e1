#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ir/model/Geometry.h"

// Finds the rectangles that hold a point, in index order, exactly as testing
// each with TRectangle::Contains would, for any rectangles: bounds in either
// order, overlaps, gaps, empty ones. The bounds cut the plane into a lattice
// of half-open intervals within which membership cannot change; built once
// per layout, every lattice cell lists its holders, and a lookup is two
// interval searches that start from the previous lookup's intervals, since a
// walking animal mostly stays in them. A layout whose lattice would be too
// large to list is tested rectangle by rectangle instead.
class TRegionLocator {
 public:
  explicit TRegionLocator(std::vector<TRectangle> rectangles);

  // Indices of the rectangles holding (x, y), rising; valid until the next
  // lookup.
  std::span<const int32_t> Holders(double x, double y) {
    if (!lattice_) return Tested(x, y);
    if (!Locate(xEdges_, x, xHint_) || !Locate(yEdges_, y, yHint_)) return {};
    const size_t cell = size_t(yHint_) * (xEdges_.size() - 1) + size_t(xHint_);
    return std::span<const int32_t>(holders_).subspan(size_t(cellStart_[cell]),
                                                      size_t(cellStart_[cell + 1] - cellStart_[cell]));
  }

 private:
  // The interval [edges[k], edges[k + 1]) holding v into hint; false when
  // none does (v outside the edges, or NaN).
  static bool Locate(const std::vector<double>& edges, double v, int32_t& hint) {
    return InInterval(edges, hint, v) || Search(edges, v, hint);
  }
  static bool InInterval(const std::vector<double>& edges, int32_t k, double v) {
    return k >= 0 && size_t(k) + 1 < edges.size() && v >= edges[size_t(k)] && v < edges[size_t(k) + 1];
  }
  static bool Search(const std::vector<double>& edges, double v, int32_t& hint);
  std::span<const int32_t> Tested(double x, double y);
  bool BuildLattice();

  std::vector<TRectangle> rectangles_;
  bool lattice_ = false;
  std::vector<double> xEdges_, yEdges_;
  std::vector<int32_t> cellStart_;  // holders of cell c: holders_[cellStart_[c] .. cellStart_[c + 1])
  std::vector<int32_t> holders_;
  int32_t xHint_ = 0, yHint_ = 0;
  std::vector<int32_t> tested_;  // the holders found by testing every rectangle
};
