#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ir/model/SubjectData.h"

// Gives subject a decoded track through the given positions (mm), as if its
// records had decoded to them: each distinct X and each distinct Y takes a
// beam byte of its own, so a track holds at most 255 of each.
inline void PlaceTrack(TSubjectData& s, const std::vector<T2DPoint>& mm) {
  std::vector<double> xs, ys;
  const auto byteOf = [](std::vector<double>& seen, std::array<double, 256>& table, double value) {
    auto found = std::find(seen.begin(), seen.end(), value);
    if (found == seen.end()) found = seen.insert(seen.end(), value);
    const size_t b = size_t(found - seen.begin());
    table[b] = value;
    return uint8_t(b);
  };
  s.Points.assign(mm.size(), TTrackEntry{});
  for (size_t k = 0; k < mm.size(); ++k)
    s.Points[k].Position =
        TrackPosition(byteOf(xs, s.PositionTable.X, mm[k].X), byteOf(ys, s.PositionTable.Y, mm[k].Y));
}
