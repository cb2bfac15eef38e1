/*
 * Builds the pixel boxes and colours that mark each infrared beam around the cage chart. For every
 * beam of a row, the beam's position in cm comes from the layout, the chart's map turns it into a
 * pixel centre, and one box is pushed on each side of the cage, so each beam gets two markers of
 * one colour. The order of the loops is the drawing order.
 */
#include "ir/replay/BeamMarkers.h"

#include <algorithm>

#include "ir/model/Sensor.h"

namespace {

// Keeps indexes inside the 8-entry state and Enabled arrays; a count of 12 draws 8 beams, and a
// negative count draws none.
int Beams(int count) { return std::clamp(count, 0, 8); }

TMarkerColour FloorColour(int32_t state) { return state == 1 ? TMarkerColour::Red : TMarkerColour::Green; }

TMarkerColour TopColour(bool enabled, int32_t state) {
  // A disabled top beam is black whatever its state says.
  if (!enabled) return TMarkerColour::Black;
  return state == 1 ? TMarkerColour::Yellow : TMarkerColour::Blue;
}

}  // namespace

std::vector<TBeamMarker> BeamMarkers(const TBeamMarkerLayout& l, double leftAxisMaximum, const TSensor& floor,
                                     const TSensor& top, const TBeamStates& states, bool showTop,
                                     const TCageMap& map) {
  std::vector<TBeamMarker> markers;
  // Stores the box from the centre minus to the centre plus the half sizes; a centre of (100, 50)
  // with halves 4 and 3 gives (96, 47, 104, 53).
  auto add = [&](double x, double y, int halfWidth, int halfHeight, TMarkerColour colour) {
    const TPixel c = map(x, y);
    markers.push_back({{c.X - halfWidth, c.Y - halfHeight, c.X + halfWidth, c.Y + halfHeight}, colour});
  };
  // With the mouse layout, beam 3 sits at 0.8 + 2.78 x 3 = 9.14 cm.
  auto beamX = [&](int i) { return l.XFirst + l.XPitch * i; };
  if (showTop)
    for (int i = 0; i < Beams(top.XCount); ++i) {
      const TMarkerColour colour = TopColour(top.Enabled[size_t(i)] != 0, states.TopX[size_t(i)]);
      // Top markers sit 0.3 cm inside the floor rows' positions (-0.5 and FarLongSide) and are 3
      // pixels high each way instead of 4.
      add(beamX(i), -0.2, 4, 3, colour);
      add(beamX(i), l.FarLongSide - 0.3, 4, 3, colour);
    }
  for (int i = 0; i < Beams(floor.XCount); ++i) {
    const TMarkerColour colour = FloorColour(states.FloorX[size_t(i)]);
    add(beamX(i), -0.5, 4, 4, colour);
    add(beamX(i), l.FarLongSide, 4, 4, colour);
  }
  for (int j = 0; j < Beams(floor.YCount); ++j) {
    // Y beam 0 is the highest; with the mouse layout and an axis maximum of 15, beam 0 is at 14 -
    // 0.5 = 13.5 and beam 1 at 11.1.
    const double y = (leftAxisMaximum - 1.0) - l.YBelowTop - l.YPitch * j;
    const TMarkerColour colour = FloorColour(states.FloorY[size_t(j)]);
    add(-0.5, y, 4, 4, colour);
    add(l.FarShortSide, y, 4, 4, colour);
  }
  return markers;
}
