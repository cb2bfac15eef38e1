#pragma once

#include <array>
#include <cstdint>

#include "ir/model/Geometry.h"

// A position of the track is named by the beam bytes of the record it was
// decoded from: X beam byte x 256 + Y beam byte. A byte of 0xFF (no beam
// interrupted) never decodes, so kStartPosition stands for the track's start
// point.
constexpr uint16_t kStartPosition = 0xFFFF;

inline uint16_t TrackPosition(uint8_t xByte, uint8_t yByte) { return uint16_t(xByte << 8 | yByte); }

// One record of the track in four bytes: where the animal was and what the
// analysis pass saw there. A week of records stays within tens of
// megabytes, and its first touch with them.
struct TTrackEntry {
  uint16_t Position = kStartPosition;
  uint8_t Moved = 0;
  uint8_t Rearing = 0;
};

// The millimetres of every track position. A decoded X depends only on the X
// byte and a decoded Y only on the Y byte; an axis that is off, and the
// never-decoding byte 0xFF, hold the start point's coordinate.
struct TPositionTable {
  std::array<double, 256> X{};
  std::array<double, 256> Y{};

  T2DPoint At(uint16_t position) const { return T2DPoint{X[position >> 8], Y[position & 0xFF]}; }
};
