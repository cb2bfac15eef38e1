/*
 * Builds the drawn replay position: the pixel of the shown record, the path through the trailing
 * records that lie in range, and the head, with rearing and beam states read from the last
 * trailing record.
 */
#include "ir/replay/ReplayMarker.h"

#include <algorithm>

#include "ir/model/BeamDecoding.h"
#include "ir/model/SubjectData.h"

TReplayMarker ReplayMarker(const TSubjectData& s, int64_t record, TRecordRange range, int32_t trailingSeconds,
                           TTrackSource source, bool metalTop, const TCageMap& map) {
  TReplayMarker marker;
  T2DPoint p;
  if (TrackPointCm(s, record, source, p)) marker.Start = map(p.X, p.Y);
  // At 10 records per second with 3 trailing seconds, n is 30 and the head is record + 29.
  // Negative values count as 0, and then the loop does not run.
  const int64_t n = int64_t(std::max(s.RecordRate, 0)) * std::max(trailingSeconds, 0);
  const int64_t head = record + n - 1;
  // Only the records of the trace that lie in the range are visited.
  const int64_t from = std::max(record, range.First), to = std::min(record + n, range.End);
  for (int64_t r = from; r < to; ++r) {
    if (!TrackPointCm(s, r, source, p)) continue;
    marker.Path.push_back(map(p.X, p.Y));
    // Head is set only when the head record lies in the range and the subject holds both its point
    // and its record; otherwise it stays empty.
    if (r != head || size_t(r) >= s.Records.size()) continue;
    const TRecord& rec = s.Records[size_t(r)];
    std::array<uint8_t, 8> enabled = s.TopSensor.Enabled;
    marker.Head = TReplayHead{marker.Path.back(), AnyTopBeamInterrupted(rec, metalTop, enabled),
                              DecodeBeamStates(rec, s.FloorSensor.XCount, s.FloorSensor.YCount, s.TopSensor.XCount)};
  }
  return marker;
}
