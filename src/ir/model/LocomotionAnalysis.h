#pragma once

#include <array>
#include <cstdint>

#include "ir/model/CageGeometry.h"

struct TSubjectData;

// More time blocks than this are refused: each block keeps an occupancy map
// per zone and a table row, and a week in one-minute blocks is 10,080.
constexpr int64_t kMaxTimeBlocks = 20000;

enum class TBlockRefusal { None, ZeroLength, TooManyBlocks };

// The time blocks of an analysis: their length and how many cover the window.
struct TBlockPlan {
  int32_t Length = 0;  // seconds
  int32_t Count = 0;
  TBlockRefusal Refusal = TBlockRefusal::None;
};

// Blocks of hours:minutes:seconds over an analysis of analysisSeconds whose
// window holds windowRecords records at rate records per second. The count
// covers both the requested length and the window actually set, whichever is
// longer, so no analysed record is left without a block.
TBlockPlan PlanTimeBlocks(int32_t hours, int32_t minutes, int32_t seconds, int64_t analysisSeconds,
                          int64_t windowRecords, int32_t rate);

// What the locomotion window's controls ask of one analysis.
struct TLocomotionOptions {
  TSpecies Species = TSpecies::Mouse;
  TAnalysisMode Mode = TAnalysisMode::Locomotion;
  std::array<uint8_t, 8> TopBeams{1, 1, 1, 1, 1, 1, 1, 1};  // which top beams count for rearing
  double SpeedThreshold = 5.0;                             // mm/s
  int32_t SmoothHalfWindow = 2;
  TZoneGridSize ZoneGrid{3, 3};
  TBlockPlan Blocks;  // an accepted plan
};

// Runs the analysis over the subject's analysis window in the driver's order:
// positions, zones, blocks, the pass. Returns the zone grid built.
TZoneGridSize AnalyzeLocomotion(TSubjectData& subject, const TLocomotionOptions& options);
