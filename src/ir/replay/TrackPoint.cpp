/*
 * Scales a record's stored position by 0.1 into chart cm, taken from the decoded points or the two
 * smoothed columns. A smoothed point needs both columns to hold the record.
 */
#include "ir/replay/TrackPoint.h"

#include "ir/model/SubjectData.h"

bool TrackPointCm(const TSubjectData& s, int64_t record, TTrackSource source, T2DPoint& point) {
  // Rejected before the size_t conversion, which would turn a negative record into a huge index.
  if (record < 0) return false;
  const auto r = size_t(record);
  if (source == TTrackSource::Raw) {
    if (r >= s.Points.size()) return false;
    const T2DPoint p = s.PositionAt(r);
    point = {p.X * 0.1, p.Y * 0.1};
  } else {
    if (r >= s.SmoothX.size() || r >= s.SmoothY.size()) return false;
    point = {s.SmoothX[r] * 0.1, s.SmoothY[r] * 0.1};
  }
  return true;
}
