#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "sleep/file/PFile.h"

// The stretch of a signal a picture reads: sample i (Start <= i < Start + the
// values held) is Values[i - Start]; the whole signal is Length samples long.
struct TSignalWindow {
  const float* Values = nullptr;
  int64_t Start = 0;
  int64_t Length = 0;
  float At(int64_t i) const { return Values[i - Start]; }
  const float* Pointer(int64_t i) const { return Values + (i - Start); }
};

inline TSignalWindow WholeSignal(const std::vector<float>& samples) {
  return {samples.data(), 0, int64_t(samples.size())};
}

// Derives the recording's shown signal from .. to - 1 into values and returns
// the window over them.
inline TSignalWindow ShownWindow(const TPFile& file, int64_t from, int64_t to, std::vector<float>& values) {
  values = file.ShownSamples(from, to);
  return {values.data(), std::clamp<int64_t>(from, 0, file.ShownLength()), file.ShownLength()};
}
