/*
 * Builds the shown signal for a sample range, with the recording's part and the padding each
 * derived in its own mode.
 */
#include "sleep/file/PFile.h"

#include <algorithm>

std::vector<float> TPFile::ShownSamples(int64_t from, int64_t to) const {
  const int64_t length = ShownLength();
  from = std::clamp<int64_t>(from, 0, length);
  to = std::clamp<int64_t>(to, from, length);
  std::vector<float> values(size_t(to - from));
  // With SampleCount 100, from 90 and to 120, the boundary is 100: ten values come from Shown and
  // twenty from PaddingShown.
  const int64_t boundary = std::clamp<int64_t>(SampleCount, from, to);
  DeriveSignal(Shown, RawSamples.data(), from, boundary, values.data());
  DeriveSignal(PaddingShown, RawSamples.data(), boundary, to, values.data() + (boundary - from));
  return values;
}

void TPFile::CopySamples() { Shown = PaddingShown = TShownSignal::Raw; }

void TPFile::ConvertSamples() { Shown = PaddingShown = TShownSignal::Converted; }
