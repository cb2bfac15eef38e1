#pragma once

#include <array>
#include <cstdint>

struct TRecord;

// Which beams of one record are interrupted (1) or not (0), at most the 8
// beams a record byte holds per row; beams past a row's count stay 0.
struct TBeamStates {
  std::array<int32_t, 8> FloorX{}, FloorY{}, TopX{};
  bool operator==(const TBeamStates&) const = default;
};

TBeamStates DecodeBeamStates(const TRecord& record, int floorXCount, int floorYCount, int topXCount);
