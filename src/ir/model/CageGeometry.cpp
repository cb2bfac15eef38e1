/*
 * Holds the mouse and rat cage tables and lays a subject's beams, start point, zones and occupancy
 * grid over the chosen species' cage. SpeciesGeometry picks the table that every other function
 * reads. Cage sizes are in cm and are multiplied by 10 wherever they become bounds in mm.
 * BuildZoneLayout builds a plain zone grid first and then overwrites the first zones for the
 * light-dark and social modes, so it needs the grid to hold at least that many zones.
 */
#include "ir/model/CageGeometry.h"

#include <algorithm>

#include "ir/model/SubjectData.h"

namespace {

const TSpeciesGeometry kMouse{21.0, 13.0, {8, 8.0, 27.8, 6, 5.0, 24.0}, {8, 8.0, 27.8, 0, 5.0, 24.0},
                              kMouseBeamGeometry, 22.0, 14.0, 1.0};
const TSpeciesGeometry kRat{41.0, 21.0, {8, 30.0, 50.0, 6, 25.0, 32.0}, {8, 30.0, 50.0, 0, 5.0, 32.0},
                            kRatBeamGeometry, 42.0, 22.0, 2.0};

void Setup(TSensor& sensor, const TBeamRow& row) {
  sensor.Setup(row.XCount, row.FirstX, row.PitchX, row.YCount, row.FirstY, row.PitchY);
}

// The social test's three compartments: x bounds in mm by species.
struct TSocialBounds {
  double Demo1End, CenterEnd, Demo2End;
};
constexpr TSocialBounds kMouseSocial{77.5, 133.1, 210.0};
constexpr TSocialBounds kRatSocial{155.0, 255.0, 410.0};

}  // namespace

// Any value other than Rat gives the mouse table.
const TSpeciesGeometry& SpeciesGeometry(TSpecies species) { return species == TSpecies::Rat ? kRat : kMouse; }

TZoneGridSize DefaultZoneGrid(TAnalysisMode mode) {
  switch (mode) {
    case TAnalysisMode::LightDark:
      return {2, 1};
    case TAnalysisMode::Social:
      return {3, 1};
    case TAnalysisMode::Locomotion:
      break;
  }
  // Locomotion falls through to a 3 x 3 grid.
  return {3, 3};
}

void ApplySpeciesGeometry(TSubjectData& s, TSpecies species) {
  const TSpeciesGeometry& g = SpeciesGeometry(species);
  // With no file loaded, the species' own beam rows set both frames. The top row has a Y count of
  // 0 in both tables.
  if (s.File.empty()) {
    Setup(s.FloorSensor, g.Floor);
    Setup(s.TopSensor, g.Top);
  } else {
    // The loaded recording's beams are its header's: the species only moves
    // them to its cage, as opening the file under that species would.
    PlaceHeaderBeams(s, g.Beams, true);
  }
  // The start is the cage centre in mm: a 21 x 13 cm mouse cage gives 105 mm by 65 mm.
  s.StartX = g.CageLength * 10 * 0.5;
  s.StartY = g.CageWidth * 10 * 0.5;
}

TZoneGridSize BuildZoneLayout(TSubjectData& s, TSpecies species, TAnalysisMode mode, int32_t cols, int32_t rows) {
  // Counts below 1 become 1, so the zone sizes below never divide by zero.
  TZoneGridSize grid{std::max(cols, 1), std::max(rows, 1)};
  const TZoneGridSize own = DefaultZoneGrid(mode);
  // Example: Social with 2 x 1 asks for 2 zones, fewer than 3, so 3 x 1 is built instead.
  // Locomotion keeps whatever grid was asked for.
  if (mode != TAnalysisMode::Locomotion && grid.Cols * grid.Rows < own.Cols * own.Rows) grid = own;
  const TSpeciesGeometry& g = SpeciesGeometry(species);
  const double L = g.CageLength, W = g.CageWidth;
  s.BuildZoneRectangles(grid.Cols, L / grid.Cols * 10, grid.Rows, W / grid.Rows * 10);
  if (mode == TAnalysisMode::LightDark) {
    if (species == TSpecies::Mouse) {
      s.BuildLightDarkZones(L * 0.5 * 10, W / grid.Rows * 10);
    } else {
      // The rat's dark zone takes the first 2.5/8 of the cage: 410 * 2.5 / 8 = 128.125 mm.
      const double split = L * 10 * 2.5 / 8;
      s.Zones[0].Set(0, 0, split, W * 10);
      s.Zones[1].Set(split, 0, L * 10, W * 10);
      s.Zones[0].Name = "Dark";
      s.Zones[1].Name = "Light";
    }
  } else if (mode == TAnalysisMode::Social) {
    // The compartment bounds are fixed values in mm. The last bound equals the cage length in mm:
    // 210 for the mouse and 410 for the rat.
    const TSocialBounds b = species == TSpecies::Mouse ? kMouseSocial : kRatSocial;
    const double x[4] = {0.0, b.Demo1End, b.CenterEnd, b.Demo2End};
    const char* const names[3] = {"Demo1", "Center", "Demo2"};
    for (int z = 0; z < 3; ++z) {
      s.Zones[size_t(z)].Set(x[z], 0, x[z + 1], W * 10);
      s.Zones[size_t(z)].Name = names[z];
    }
  }
  return grid;
}

void SetupOccupancyGrid(TSubjectData& s, TSpecies species, int32_t cols, int32_t rows) {
  const TSpeciesGeometry& g = SpeciesGeometry(species);
  s.Grid.Init(cols, rows);
  // Example: the mouse cage in 8 x 6 gives cells of 26.25 mm by about 21.67 mm, indexed row by row
  // as j * cols + i.
  const double w = g.CageLength * 10 / cols, h = g.CageWidth * 10 / rows;
  for (int32_t j = 0; j < rows; ++j)
    for (int32_t i = 0; i < cols; ++i) s.Grid.SetCell(j * cols + i, i * w, j * h, (i + 1) * w, (j + 1) * h);
}
