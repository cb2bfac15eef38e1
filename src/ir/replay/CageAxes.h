#pragma once

#include "ir/model/Geometry.h"

// The cage chart's axis ranges (cm): the cage outline with a margin of 1 cm
// for the beam markers when they are shown, the outline alone otherwise.
struct TCageAxes {
  double XMinimum = 0, XMaximum = 0, YMinimum = 0, YMaximum = 0;
  bool operator==(const TCageAxes&) const = default;
};

inline TCageAxes CageAxes(const TRectangle& outline, bool showSensors) {
  const double m = showSensors ? 1.0 : 0.0;
  return {outline.X0 - m, outline.X1 + m, outline.Y0 - m, outline.Y1 + m};
}
