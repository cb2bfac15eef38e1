#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "app/stats/Statistics.h"
#include "common/LargeBuffer.h"
#include "ir/model/BeamDecoding.h"
#include "ir/model/SubjectData.h"

namespace {

// Every beam byte decodes the same way along a whole recording, so each axis
// is decoded once per byte value and looked up per record.
struct TAxisTable {
  std::array<double, 256> Position{};
  std::array<bool, 256> Decodes{};
};

// One axis's table: which beam byte of a record it reads, how the byte's
// interrupted beams give a centroid, and where that centroid lies in mm.
template <typename Byte, typename Centroid, typename Position>
TAxisTable AxisTable(Byte byteOf, Centroid centroidOf, Position positionOf) {
  TAxisTable t;
  TRecord r;
  for (int b = 0; b < 256; ++b) {
    byteOf(r) = uint8_t(b);
    double centroid;
    t.Decodes[size_t(b)] = centroidOf(r, centroid);
    if (t.Decodes[size_t(b)]) t.Position[size_t(b)] = positionOf(centroid);
  }
  return t;
}

TAxisTable XTable(const TSensor& sensor) {
  return AxisTable([](TRecord& r) -> uint8_t& { return r.X; },
                   [&](const TRecord& r, double& c) { return BeamCentroidX(r, sensor.XCount, c); },
                   [&](double c) { return sensor.XPosition(c); });
}

TAxisTable YTable(const TSensor& sensor) {
  return AxisTable([](TRecord& r) -> uint8_t& { return r.Y; },
                   [&](const TRecord& r, double& c) { return BeamCentroidY(r, sensor.YCount, c); },
                   [&](double c) { return sensor.YPosition(c); });
}

}  // namespace

TTrackKey TSubjectData::CurrentTrackKey() const {
  const TSensor& f = FloorSensor;
  return TTrackKey{RecordsGeneration, Records.size(), Points.size(), RecordCount, f.XCount, f.YCount,
                   f.FirstX, f.PitchX, f.FirstY, f.PitchY, UseX, UseY, StartX, StartY, WindowFirst, WindowLast,
                   SmoothHalfWindow};
}

void TSubjectData::UpdatePositions() {
  if (TrackComputedFrom != CurrentTrackKey()) ComputePositions();
}

void TSubjectData::ComputePositions() {
  TrackComputedFrom = CurrentTrackKey();
  ClearPassMarks();
  const size_t n = size_t(std::max(RecordCount, 0));
  const size_t count = std::min({n, Records.size(), Points.size()});
  // Only the window's entries are written below; the rest of each track is 0.
  // Sizing keeps the buffers' capacity, so a repeated analysis allocates
  // nothing.
  const int32_t first = std::clamp<int32_t>(WindowFirst, 0, int32_t(count));
  const int32_t last = std::clamp<int32_t>(WindowLast, first, int32_t(count));
  const bool positions = UseX == 1 || UseY == 1;
  for (std::vector<double>* track : {&SmoothX, &SmoothY}) {
    ResizeLarge(*track, n);
    if (positions) {
      std::fill(track->begin(), track->begin() + first, 0.0);
      std::fill(track->begin() + last, track->end(), 0.0);
    } else {
      std::fill(track->begin(), track->end(), 0.0);
    }
  }
  double lastX = StartX, lastY = StartY;
  if (!positions || count == 0) return;

  const TAxisTable xs = XTable(FloorSensor), ys = YTable(FloorSensor);
  if (UseX == 1 && xs.Decodes[Records[0].X]) lastX = xs.Position[Records[0].X];
  if (UseY == 1 && ys.Decodes[Records[0].Y]) lastY = ys.Position[Records[0].Y];
  for (size_t b = 0; b < 256; ++b) {
    PositionTable.X[b] = UseX == 1 && xs.Decodes[b] ? xs.Position[b] : lastX;
    PositionTable.Y[b] = UseY == 1 && ys.Decodes[b] ? ys.Position[b] : lastY;
  }

  // A record that does not decode keeps the previous position; with both
  // axes on, one undecodable axis keeps the whole previous point.
  const bool both = UseX == 1 && UseY == 1;
  uint16_t position = kStartPosition;
  for (size_t i = 0; i < count; ++i) {
    const TRecord& r = Records[i];
    const bool decodes = both ? xs.Decodes[r.X] && ys.Decodes[r.Y] : UseY == 1 ? ys.Decodes[r.Y] : xs.Decodes[r.X];
    if (decodes) position = TrackPosition(r.X, r.Y);
    Points[i].Position = position;
  }

  // The window's slice is smoothed on its own, so its edges are treated like
  // the recording's: a delayed window is not pulled towards (0, 0).
  const TTrackEntry* window = Points.data() + first;
  MovingAverageOf([&](int k) { return PositionTable.X[window[k].Position >> 8]; }, SmoothX.data() + first,
                  last - first, SmoothHalfWindow);
  MovingAverageOf([&](int k) { return PositionTable.Y[window[k].Position & 0xFF]; }, SmoothY.data() + first,
                  last - first, SmoothHalfWindow);
}

TDataPoint TSubjectData::PointAt(size_t i) const {
  const TTrackEntry e = Points[i];
  TDataPoint p;
  const T2DPoint at = PositionTable.At(e.Position);
  p.SetPosition(at.X, at.Y);
  p.Moved = e.Moved;
  p.Rearing = e.Rearing;
  // The pass's own expression on the same operands, so the same bits.
  if (e.Moved && i < SmoothX.size() && i < SmoothY.size()) {
    const T2DPoint from = i == size_t(PassFirst) || i == 0 ? PassStart : T2DPoint{SmoothX[i - 1], SmoothY[i - 1]};
    p.Distance = from.DistanceTo(SmoothX[i], SmoothY[i]);
  }
  return p;
}

int32_t TSubjectData::FindEntryRecord() const {
  const int32_t n = std::min<int32_t>(RecordCount, int32_t(Points.size()));
  if (n < 1) return RecordCount;
  const T2DPoint start = PositionAt(0);
  for (int32_t i = 0; i < n; ++i) {
    const T2DPoint p = PositionAt(size_t(i));
    if (p.X != start.X || p.Y != start.Y) return i;
  }
  return RecordCount;
}
