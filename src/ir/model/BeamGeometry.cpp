/*
 * Places a subject's floor beam frame, and optionally its top frame, from the header's beam
 * counts, using a species' first-beam offsets and pitches.
 */
#include "ir/model/BeamGeometry.h"

#include "ir/model/SubjectData.h"

void PlaceBeams(TSensor& sensor, const IRFileHeader& h, const TBeamGeometry& g) {
  sensor.Setup(h.XBeamCount, g.FirstX, g.PitchX, h.YBeamCount, g.FirstY, g.PitchY);
}

void PlaceHeaderBeams(TSubjectData& s, const TBeamGeometry& g, bool topFrameToo) {
  PlaceBeams(s.FloorSensor, s.Header, g);
  if (topFrameToo) PlaceBeams(s.TopSensor, s.Header, g);
}
