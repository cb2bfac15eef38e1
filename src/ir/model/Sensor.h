#pragma once

#include <array>
#include <cstdint>
#include <vector>

// One beam frame: positions of its X and Y rows and, for the top frame, which
// beams take part in the rearing test.
struct TSensor {
  int32_t XCount = 0;
  int32_t YCount = 0;
  std::array<uint8_t, 8> Enabled{1, 1, 1, 1, 1, 1, 1, 1};
  std::vector<int32_t> XBeams;  // 1 = interrupted, filled by the replay
  std::vector<int32_t> YBeams;
  double FirstX = 0.0, FirstY = 0.0;
  double PitchX = 0.0, PitchY = 0.0;

  void Setup(int32_t xCount, double firstX, double pitchX, int32_t yCount, double firstY, double pitchY);
  double XPosition(double index) const { return FirstX + PitchX * index; }
  double YPosition(double index) const { return FirstY + PitchY * index; }
};
