#include "sleep/file/PFile.h"

#include <algorithm>

void TPFile::CopySamples(int n) {
  n = std::clamp(n, 0, int(std::min(RawSamples.size(), Samples.size())));
  std::copy(RawSamples.begin(), RawSamples.begin() + n, Samples.begin());
}
