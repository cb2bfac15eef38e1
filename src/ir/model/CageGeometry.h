#pragma once

#include <cstdint>

#include "ir/model/BeamGeometry.h"

struct TSubjectData;

enum class TSpecies { Mouse, Rat };

// The analysis mode chooses how the cage is divided into zones.
enum class TAnalysisMode { Locomotion, LightDark, Social };

// One beam row of a frame: beam counts, first beam and pitch in mm.
struct TBeamRow {
  int32_t XCount = 0;
  double FirstX = 0.0, PitchX = 0.0;
  int32_t YCount = 0;
  double FirstY = 0.0, PitchY = 0.0;
};

// A species' cage: its size in cm, its beam frames, the chart that draws it.
struct TSpeciesGeometry {
  double CageLength = 0.0, CageWidth = 0.0;  // cm
  TBeamRow Floor, Top;
  TBeamGeometry Beams;  // what a header's beam counts are placed with
  double ChartMaxX = 0.0, ChartMaxY = 0.0, ChartIncrement = 0.0;  // cm
};

const TSpeciesGeometry& SpeciesGeometry(TSpecies species);

// The zone grid each mode starts from (columns x rows).
struct TZoneGridSize {
  int32_t Cols = 0, Rows = 0;
  bool operator==(const TZoneGridSize&) const = default;
};
TZoneGridSize DefaultZoneGrid(TAnalysisMode mode);

// Beam frames and start position of the species' cage. A loaded recording
// keeps its header's beam counts, placed in the species' cage.
void ApplySpeciesGeometry(TSubjectData& subject, TSpecies species);

// Builds the zones of a cols x rows grid and, in the light-dark and social
// modes, overrides the first zones with the mode's special zones. A grid with
// fewer zones than the mode's layout needs is replaced by the layout's own
// grid, so the special zones never lie past the zones built. Returns the grid
// actually built.
TZoneGridSize BuildZoneLayout(TSubjectData& subject, TSpecies species, TAnalysisMode mode, int32_t cols,
                              int32_t rows);

// The cols x rows occupancy grid over the species' cage floor (mm).
void SetupOccupancyGrid(TSubjectData& subject, TSpecies species, int32_t cols, int32_t rows);
