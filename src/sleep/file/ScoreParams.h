#pragma once

#include <array>
#include <cstdint>

#include "common/LittleEndian.h"

inline constexpr int kScoreParamsSize = 104;

// The parameter block at the head of a score file (.psf). Kept as its bytes so
// that whatever a score file holds in the reserved bytes is written back
// unchanged; the named fields are little-endian 32-bit words.
struct TScoreParams {
  std::array<uint8_t, kScoreParamsSize> Bytes{};

  static constexpr int kEpochCount = 80;
  static constexpr int kSubEpochs = 84;
  // Samples of an epoch and of a sub-epoch at the nominal 100 samples per
  // second: 1000 and 1000 / 20; set once and never updated.
  static constexpr int kNominalEpochSamples = 88;
  static constexpr int kEpochSeconds = 92;
  static constexpr int kNominalSubEpochSamples = 100;

  // The block as a new scoring object starts it: 20 sub-epochs, 1000, 10 s, 50.
  TScoreParams() {
    Set(kSubEpochs, 20);
    Set(kNominalEpochSamples, 1000);
    Set(kEpochSeconds, 10);
    Set(kNominalSubEpochSamples, 1000 / 20);
  }

  int32_t Get(int offset) const { return ReadI32(Bytes.data() + offset); }
  void Set(int offset, int32_t value) { WriteI32(Bytes.data() + offset, value); }

  int32_t EpochCount() const { return Get(kEpochCount); }
  int32_t EpochSeconds() const { return Get(kEpochSeconds); }
};
