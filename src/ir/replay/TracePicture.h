#pragma once

#include <vector>

#include "ir/replay/CageMap.h"
#include "ir/replay/PlayRange.h"
#include "ir/replay/TrackPoint.h"

struct TSubjectData;

struct TPixelSegment {
  TPixel From, To;
  bool operator==(const TPixelSegment&) const = default;
};

// The travel trace of a range as the lines it draws: from the point of its
// first record to the point of each following one. A line of no length, or
// one drawn before in either direction, is left out, so a week-long trace
// draws each joined pair of pixels once; the picture is the same.
std::vector<TPixelSegment> TraceSegments(const TSubjectData& subject, TRecordRange range, TTrackSource source,
                                         const TCageMap& map);

// The centres of the trace's dots, one per record: a pixel reached again is
// left out, as its dot would cover the first one exactly.
std::vector<TPixel> TraceDots(const TSubjectData& subject, TRecordRange range, TTrackSource source,
                              const TCageMap& map);
