#include "ir/model/RegionLocator.h"

#include <algorithm>
#include <utility>

namespace {

// Lattices past these sizes are not listed: the listing would cost more than
// testing every rectangle on the records that move.
constexpr int64_t kMaxCells = int64_t(1) << 20;
constexpr int64_t kMaxListed = int64_t(1) << 22;

struct TBounds {
  double xl, xh, yl, yh;
};

TBounds Normalized(const TRectangle& r) {
  // The same choices as TRectangle::Contains makes, NaN bounds included.
  return {r.X0 < r.X1 ? r.X0 : r.X1, r.X0 < r.X1 ? r.X1 : r.X0, r.Y0 < r.Y1 ? r.Y0 : r.Y1,
          r.Y0 < r.Y1 ? r.Y1 : r.Y0};
}

// A rectangle holds nothing unless each lower bound lies below its upper one
// (which a NaN bound never does).
bool HoldsSomething(const TBounds& b) { return b.xl < b.xh && b.yl < b.yh; }

void SortUnique(std::vector<double>& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

int32_t IndexOf(const std::vector<double>& edges, double v) {
  return int32_t(std::lower_bound(edges.begin(), edges.end(), v) - edges.begin());
}

}  // namespace

TRegionLocator::TRegionLocator(std::vector<TRectangle> rectangles) : rectangles_(std::move(rectangles)) {
  lattice_ = BuildLattice();
  if (!lattice_) {
    xEdges_.clear();
    yEdges_.clear();
    cellStart_.clear();
    holders_.clear();
  }
}

bool TRegionLocator::BuildLattice() {
  for (const TRectangle& r : rectangles_) {
    const TBounds b = Normalized(r);
    if (!HoldsSomething(b)) continue;
    xEdges_.insert(xEdges_.end(), {b.xl, b.xh});
    yEdges_.insert(yEdges_.end(), {b.yl, b.yh});
  }
  SortUnique(xEdges_);
  SortUnique(yEdges_);
  const int64_t cols = std::max<int64_t>(int64_t(xEdges_.size()) - 1, 0);
  const int64_t rows = std::max<int64_t>(int64_t(yEdges_.size()) - 1, 0);
  if (cols * rows > kMaxCells) return false;

  // Every holding rectangle covers a block of lattice cells: count each
  // cell's holders, then list them rectangle by rectangle, so that each
  // cell's list comes out in index order.
  struct TSpan {
    int32_t x0, x1, y0, y1;
  };
  std::vector<TSpan> spans(rectangles_.size(), TSpan{0, 0, 0, 0});
  int64_t listed = 0;
  for (size_t r = 0; r < rectangles_.size(); ++r) {
    const TBounds b = Normalized(rectangles_[r]);
    if (!HoldsSomething(b)) continue;
    spans[r] = {IndexOf(xEdges_, b.xl), IndexOf(xEdges_, b.xh), IndexOf(yEdges_, b.yl), IndexOf(yEdges_, b.yh)};
    listed += int64_t(spans[r].x1 - spans[r].x0) * (spans[r].y1 - spans[r].y0);
    if (listed > kMaxListed) return false;
  }
  cellStart_.assign(size_t(cols * rows) + 1, 0);
  for (const TSpan& s : spans)
    for (int32_t j = s.y0; j < s.y1; ++j)
      for (int32_t i = s.x0; i < s.x1; ++i) ++cellStart_[size_t(j * cols + i) + 1];
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  holders_.resize(size_t(listed));
  std::vector<int32_t> next(cellStart_.begin(), cellStart_.end() - 1);
  for (size_t r = 0; r < spans.size(); ++r)
    for (int32_t j = spans[r].y0; j < spans[r].y1; ++j)
      for (int32_t i = spans[r].x0; i < spans[r].x1; ++i) holders_[size_t(next[size_t(j * cols + i)]++)] = int32_t(r);
  return true;
}

bool TRegionLocator::Search(const std::vector<double>& edges, double v, int32_t& hint) {
  if (edges.size() < 2 || !(v >= edges.front() && v < edges.back())) return false;
  // A step mostly leaves for a neighbouring interval.
  for (const int32_t k : {hint + 1, hint - 1})
    if (InInterval(edges, k, v)) {
      hint = k;
      return true;
    }
  hint = int32_t(std::upper_bound(edges.begin(), edges.end(), v) - edges.begin()) - 1;
  return true;
}

std::span<const int32_t> TRegionLocator::Tested(double x, double y) {
  tested_.clear();
  for (size_t r = 0; r < rectangles_.size(); ++r)
    if (rectangles_[r].Contains(x, y)) tested_.push_back(int32_t(r));
  return tested_;
}
