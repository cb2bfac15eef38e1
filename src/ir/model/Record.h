#pragma once

#include <cstdint>

// One sample of the beam frames. A clear bit means the beam is interrupted.
struct TRecord {
  uint8_t X = 0xFF;    // floor X beams
  uint8_t Top = 0xFF;  // raised frame, interrupted only by a rearing animal
  uint8_t Y = 0xFF;    // floor Y beams
  uint8_t Unused = 0;
};
