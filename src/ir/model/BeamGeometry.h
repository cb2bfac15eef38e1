#pragma once

struct IRFileHeader;
struct TSensor;
struct TSubjectData;

// Where the beams of a species' cage lie (mm); the counts come from the
// header.
struct TBeamGeometry {
  double FirstX = 0.0, PitchX = 0.0, FirstY = 0.0, PitchY = 0.0;
};
constexpr TBeamGeometry kMouseBeamGeometry{8.0, 27.8, 5.0, 24.0};
constexpr TBeamGeometry kRatBeamGeometry{30.0, 50.0, 25.0, 32.0};

// Sets one beam frame up from the header's beam counts with a species' geometry.
void PlaceBeams(TSensor& sensor, const IRFileHeader& header, const TBeamGeometry& geometry);

// Places the header's beam counts with a species' geometry: the floor frame
// and, for the display, the top frame too.
void PlaceHeaderBeams(TSubjectData& subject, const TBeamGeometry& geometry, bool topFrameToo);
