#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// Every signal the raw-data viewer shows and automatic scoring measures is a
// whole-number function of the signed 8-bit samples, so only the samples are
// kept and a signal's values are derived where they are needed: a day at 100
// samples per second is 8.6 MB of samples instead of 35 MB of floats.
enum class TShownSignal : uint8_t {
  Raw,        // the samples as read
  Activity,   // automatic scoring's: a[0] = r[0], a[1..3] = |r[1..3]|, a[i] = |r[i] - r[i - 4]|
  Converted,  // the viewer's: |r[i] - r[i - 4]|, the first four against r[0] (so 0 for r[0])
};

// Values from .. to - 1 of a signal into into[0 .. to - from - 1]; raw holds
// at least `to` samples. T is any type that holds -128..255 exactly.
template <typename T>
void DeriveSignal(TShownSignal signal, const int8_t* raw, int64_t from, int64_t to, T* into) {
  if (signal == TShownSignal::Raw) {
    for (int64_t i = from; i < to; ++i) into[i - from] = T(raw[i]);
    return;
  }
  // The first four samples have no sample four places before them.
  int64_t i = from;
  for (; i < std::min<int64_t>(to, 4); ++i) {
    const int r = raw[i];
    const int value = signal == TShownSignal::Converted ? std::abs(r - raw[0]) : i == 0 ? r : std::abs(r);
    into[i - from] = T(value);
  }
  for (; i < to; ++i) into[i - from] = T(std::abs(int(raw[i]) - int(raw[i - 4])));
}
