#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ir/replay/BeamStates.h"
#include "ir/replay/CageMap.h"
#include "ir/replay/PlayRange.h"
#include "ir/replay/TrackPoint.h"

struct TSubjectData;

// The animal at the head of the replay's trace.
struct TReplayHead {
  TPixel Centre;
  bool Rearing = false;  // an enabled top beam is interrupted
  TBeamStates Beams;     // what the beam markers show from now on
};

// The replay position as drawn: a line from the point of the record shown
// through the following records of the trailing length that lie in the
// range, and the animal at the far end while that end lies in the range.
struct TReplayMarker {
  std::optional<TPixel> Start;
  std::vector<TPixel> Path;
  std::optional<TReplayHead> Head;
};

// trailingSeconds x the record rate records from record on. metalTop is the
// cage's metal top: its lid beams never count as rearing.
TReplayMarker ReplayMarker(const TSubjectData& subject, int64_t record, TRecordRange range,
                           int32_t trailingSeconds, TTrackSource source, bool metalTop, const TCageMap& map);
