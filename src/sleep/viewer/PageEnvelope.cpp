#include "sleep/viewer/PageEnvelope.h"

#include <algorithm>
#include <cstdint>

TPageEnvelope PageEnvelope(const std::vector<float>& samples, int samplesPerEpoch, int epochCount, int page) {
  TPageEnvelope envelope;
  if (samplesPerEpoch <= 0 || page < 0) return envelope;
  const int64_t firstEpoch = int64_t(page) * kEpochsPerPage;
  const int64_t epochs = std::clamp<int64_t>(epochCount - firstEpoch, 0, kEpochsPerPage);
  const int64_t pageStart = firstEpoch * samplesPerEpoch;
  const double perColumn = double(samplesPerEpoch) / kCellWidth;
  // Below ten samples per epoch a column still shows the sample it starts at.
  const int64_t count = std::max<int64_t>(int64_t(perColumn), 1);
  envelope.Max.reserve(size_t(epochs * kCellWidth));
  envelope.Min.reserve(size_t(epochs * kCellWidth));
  for (int64_t c = 0; c < epochs * kCellWidth; ++c) {
    const int64_t from = pageStart + int64_t(double(c) * perColumn);
    const int64_t to = std::min<int64_t>(from + count, int64_t(samples.size()));
    if (from >= to) break;
    const auto [lo, hi] = std::minmax_element(samples.begin() + from, samples.begin() + to);
    envelope.Max.push_back(*hi);
    envelope.Min.push_back(*lo);
  }
  return envelope;
}
