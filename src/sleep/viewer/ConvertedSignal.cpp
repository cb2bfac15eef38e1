/*
 * Fills the viewer's converted signal in place, as each raw sample's absolute difference from the
 * sample four before.
 */
#include "sleep/viewer/ConvertedSignal.h"

#include <algorithm>
#include <cstdlib>

void ShowConvertedSignal(const std::vector<int8_t>& raw, std::vector<float>& samples) {
  const size_t n = std::min(raw.size(), samples.size());
  for (size_t i = 0; i < n; ++i) {
    const int reference = raw[i < 4 ? 0 : i - 4];
    samples[i] = float(std::abs(raw[i] - reference));
  }
}
