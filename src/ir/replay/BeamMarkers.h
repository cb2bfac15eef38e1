#pragma once

#include <vector>

#include "ir/replay/BeamStates.h"
#include "ir/replay/CageMap.h"

struct TSensor;

// Where a species' beam markers sit around the cage drawing (cm): X beam i
// at XFirst + XPitch x i; Y beam j at (left axis maximum - 1) - YBelowTop -
// YPitch x j, so that Y beam 0 is nearest the cage's upper edge; the far
// rows of markers along the long side at FarLongSide, along the short side
// at FarShortSide.
struct TBeamMarkerLayout {
  double XFirst, XPitch, YBelowTop, YPitch, FarLongSide, FarShortSide;
};
inline constexpr TBeamMarkerLayout kMouseBeamMarkers{0.8, 2.78, 0.5, 2.4, 13.5, 21.5};
inline constexpr TBeamMarkerLayout kRatBeamMarkers{3.0, 5.0, 2.5, 3.2, 21.5, 41.5};

enum class TMarkerColour { Red, Green, Yellow, Blue, Black };

struct TBeamMarker {
  TPixelRect Box;
  TMarkerColour Colour;
  bool operator==(const TBeamMarker&) const = default;
};

// The beam markers in drawing order: the top beams (when showTop; yellow
// interrupted, blue clear, black disabled) below and above the cage, then
// the floor X beams below and above it, then the floor Y beams left and
// right of it (red interrupted, green clear). No row has more than the 8
// beams a record holds.
std::vector<TBeamMarker> BeamMarkers(const TBeamMarkerLayout& layout, double leftAxisMaximum, const TSensor& floor,
                                     const TSensor& top, const TBeamStates& states, bool showTop,
                                     const TCageMap& map);
