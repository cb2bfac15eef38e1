/*
 * Turns a range's track points into pixel line segments and dot centres, removing duplicates in
 * pixel space. Both functions walk the records through ForEachPixel, which skips any record the
 * subject does not hold. Segments are keyed by their endpoints' packed pixels in sorted order, so
 * A to B and B to A count as one line.
 */
#include "ir/replay/TracePicture.h"

#include <cstdint>
#include <unordered_set>

namespace {

// Puts X's 32-bit pattern in the high half and Y's in the low half, so distinct pixels, negative
// ones included, give distinct keys.
uint64_t PixelKey(TPixel p) { return uint64_t(uint32_t(p.X)) << 32 | uint32_t(p.Y); }

struct TSegmentKey {
  uint64_t A, B;
  bool operator==(const TSegmentKey&) const = default;
};

struct TSegmentHash {
  size_t operator()(const TSegmentKey& k) const { return std::hash<uint64_t>()(k.A * 0x9E3779B97F4A7C15ull ^ k.B); }
};

// Calls visit with the pixel of every record of the range the subject holds.
template <class Visit>
void ForEachPixel(const TSubjectData& subject, TRecordRange range, TTrackSource source, const TCageMap& map,
                  Visit visit) {
  T2DPoint p;
  for (int64_t r = range.First; r < range.End; ++r)
    if (TrackPointCm(subject, r, source, p)) visit(map(p.X, p.Y));
}

}  // namespace

std::vector<TPixelSegment> TraceSegments(const TSubjectData& subject, TRecordRange range, TTrackSource source,
                                         const TCageMap& map) {
  std::vector<TPixelSegment> segments;
  std::unordered_set<TSegmentKey, TSegmentHash> drawn;
  bool started = false;
  TPixel last;
  ForEachPixel(subject, range, source, map, [&](TPixel p) {
    // A repeated pixel draws nothing but still becomes last. Skipped records leave no gap: the
    // line joins the points on either side of them.
    if (started && !(p == last)) {
      uint64_t a = PixelKey(last), b = PixelKey(p);
      // Sorting the two keys makes the segment's key the same in either direction.
      if (b < a) std::swap(a, b);
      if (drawn.insert({a, b}).second) segments.push_back({last, p});
    }
    started = true;
    last = p;
  });
  return segments;
}

std::vector<TPixel> TraceDots(const TSubjectData& subject, TRecordRange range, TTrackSource source,
                              const TCageMap& map) {
  std::vector<TPixel> dots;
  std::unordered_set<uint64_t> reached;
  ForEachPixel(subject, range, source, map, [&](TPixel p) {
    if (reached.insert(PixelKey(p)).second) dots.push_back(p);
  });
  return dots;
}
