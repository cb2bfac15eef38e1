/*
 * Builds the expanded view's trace, one column per pixel, from a whole sample vector or from a
 * recording's shown signal. Both overloads make a TTraceSpan that starts the view one epoch before
 * the current one and clips it to the recording. TraceOf then walks the clipped samples through a
 * TSignalWindow and folds every run of samples that lands on the same x into one column. The
 * TPFile overload derives only First .. End - 1, so its window starts at First and At indexes that
 * short buffer. ExpandedTraceLabels numbers the three epochs within their hour.
 */
#include "sleep/viewer/ExpandedTrace.h"

#include <algorithm>
#include <cstdint>

#include "sleep/viewer/SignalWindow.h"

namespace {

// The samples the trace reads: First .. End - 1 of the three epochs, cut at
// the recording's start and end and at the signal's.
struct TTraceSpan {
  int64_t ViewStart = 0;  // the sample at x = 0
  int64_t First = 0, End = 0;
  double PixelsPerSample = 0;

  TTraceSpan(int samplesPerEpoch, int epochCount, int currentEpoch, int width, int64_t length) {
    const int64_t s = samplesPerEpoch;
    // Example: 100 samples per epoch and current epoch 0 give ViewStart = -100 and First = 0, so
    // the first third reads nothing and stays blank.
    ViewStart = (int64_t(currentEpoch) - 1) * s;
    First = std::max<int64_t>(ViewStart, 0);
    End = std::min({ViewStart + 3 * s, int64_t(epochCount) * s, length});
    PixelsPerSample = double(width) / double(3 * s);
  }
};

std::vector<TTraceColumn> TraceOf(const TSignalWindow& samples, const TTraceSpan& span) {
  std::vector<TTraceColumn> columns;
  for (int64_t i = span.First; i < span.End; ++i) {
    // x is measured from ViewStart rather than First, so a clipped epoch keeps its third empty
    // instead of shifting the others left.
    const int x = int((i - span.ViewStart) * span.PixelsPerSample);
    const float v = samples.At(i);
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

bool Drawable(int samplesPerEpoch, int width) { return samplesPerEpoch > 0 && width > 0; }

}  // namespace

std::vector<TTraceColumn> ExpandedTrace(const std::vector<float>& samples, int samplesPerEpoch, int epochCount,
                                        int currentEpoch, int width) {
  if (!Drawable(samplesPerEpoch, width)) return {};
  return TraceOf(WholeSignal(samples),
                 TTraceSpan(samplesPerEpoch, epochCount, currentEpoch, width, int64_t(samples.size())));
}

std::vector<TTraceColumn> ExpandedTrace(const TPFile& file, int samplesPerEpoch, int epochCount, int currentEpoch,
                                        int width) {
  if (!Drawable(samplesPerEpoch, width)) return {};
  const TTraceSpan span(samplesPerEpoch, epochCount, currentEpoch, width, file.ShownLength());
  if (span.First >= span.End) return {};
  std::vector<float> values;
  return TraceOf(ShownWindow(file, span.First, span.End, values), span);
}

TTraceLabels ExpandedTraceLabels(int currentEpoch, int epochSeconds) {
  // With 10-second epochs perHour is 360, and epoch 725 gives labels 5, 6 and 7; epochs longer
  // than an hour clamp perHour to 1, and a non-positive length falls back to 360.
  const int perHour = epochSeconds > 0 ? std::max(3600 / epochSeconds, 1) : 360;
  const int previous = currentEpoch % perHour;
  return {previous, previous + 1, previous + 2};
}
