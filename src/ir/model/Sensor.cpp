/*
 * Stores a frame's counts and geometry. A negative count gives no beams, and existing beam entries
 * keep their values.
 */
#include "ir/model/Sensor.h"

#include <algorithm>

void TSensor::Setup(int32_t xCount, double firstX, double pitchX, int32_t yCount, double firstY,
                    double pitchY) {
  XCount = xCount;
  YCount = yCount;
  FirstX = firstX;
  PitchX = pitchX;
  FirstY = firstY;
  PitchY = pitchY;
  XBeams.resize(size_t(std::max(xCount, 0)), 0);
  YBeams.resize(size_t(std::max(yCount, 0)), 0);
}
