#pragma once

#include <cstdint>

#include "ir/model/Geometry.h"

// One per record: in the track the decoded position and what the analysis
// pass saw there; in the freezing copy the one-second activity marks.
struct TDataPoint : T2DPoint {
  uint8_t Moved = 0;
  uint8_t Rearing = 0;
  uint8_t Active = 0;
  uint8_t InBout = 0;
  int32_t Zone = 0;
  double Distance = 0.0;

  // The position and the freezing mark survive a new analysis pass.
  void Clear() {
    Moved = Rearing = Active = 0;
    Zone = 0;
    Distance = 0.0;
  }
  void SetPosition(double x, double y) {
    X = x;
    Y = y;
  }
};
