#include "sleep/viewer/ExpandedTrace.h"

#include <algorithm>
#include <cstdint>

std::vector<TTraceColumn> ExpandedTrace(const std::vector<float>& samples, int samplesPerEpoch, int epochCount,
                                        int currentEpoch, int width) {
  std::vector<TTraceColumn> columns;
  if (samplesPerEpoch <= 0 || width <= 0) return columns;
  const int64_t s = samplesPerEpoch;
  const int64_t viewStart = (int64_t(currentEpoch) - 1) * s;  // sample at x = 0
  const int64_t first = std::max<int64_t>(viewStart, 0);
  const int64_t end = std::min({viewStart + 3 * s, int64_t(epochCount) * s, int64_t(samples.size())});
  const double pixelsPerSample = double(width) / double(3 * s);
  for (int64_t i = first; i < end; ++i) {
    const int x = int((i - viewStart) * pixelsPerSample);
    const float v = samples[size_t(i)];
    if (columns.empty() || columns.back().X != x) {
      columns.push_back({x, v, v, v, v});
      continue;
    }
    TTraceColumn& column = columns.back();
    column.Last = v;
    column.Min = std::min(column.Min, v);
    column.Max = std::max(column.Max, v);
  }
  return columns;
}

TTraceLabels ExpandedTraceLabels(int currentEpoch, int epochSeconds) {
  const int perHour = epochSeconds > 0 ? std::max(3600 / epochSeconds, 1) : 360;
  const int previous = currentEpoch % perHour;
  return {previous, previous + 1, previous + 2};
}
