#include "sleep/viewer/PageEnvelope.h"

#include <algorithm>
#include <cstdint>

#include "sleep/viewer/SignalWindow.h"

namespace {

// Where the page's columns read: column c covers samples From(c) ..
// From(c) + Count - 1, cut at the signal's end.
struct TPageColumns {
  int64_t PageStart = 0;
  double PerColumn = 0;
  int64_t Count = 0;
  int64_t Columns = 0;  // of the epochs on the page

  TPageColumns(int samplesPerEpoch, int epochCount, int page) {
    const int64_t firstEpoch = int64_t(page) * kEpochsPerPage;
    Columns = std::clamp<int64_t>(epochCount - firstEpoch, 0, kEpochsPerPage) * kCellWidth;
    PageStart = firstEpoch * samplesPerEpoch;
    PerColumn = double(samplesPerEpoch) / kCellWidth;
    // Below ten samples per epoch a column still shows the sample it starts at.
    Count = std::max<int64_t>(int64_t(PerColumn), 1);
  }
  int64_t From(int64_t c) const { return PageStart + int64_t(double(c) * PerColumn); }
};

TPageEnvelope EnvelopeOf(const TSignalWindow& samples, const TPageColumns& page) {
  TPageEnvelope envelope;
  envelope.Max.reserve(size_t(page.Columns));
  envelope.Min.reserve(size_t(page.Columns));
  for (int64_t c = 0; c < page.Columns; ++c) {
    const int64_t from = page.From(c);
    const int64_t to = std::min<int64_t>(from + page.Count, samples.Length);
    if (from >= to) break;
    const auto [lo, hi] = std::minmax_element(samples.Pointer(from), samples.Pointer(to));
    envelope.Max.push_back(*hi);
    envelope.Min.push_back(*lo);
  }
  return envelope;
}

bool Drawable(int samplesPerEpoch, int page) { return samplesPerEpoch > 0 && page >= 0; }

}  // namespace

TPageEnvelope PageEnvelope(const std::vector<float>& samples, int samplesPerEpoch, int epochCount, int page) {
  if (!Drawable(samplesPerEpoch, page)) return {};
  return EnvelopeOf(WholeSignal(samples), TPageColumns(samplesPerEpoch, epochCount, page));
}

TPageEnvelope PageEnvelope(const TPFile& file, int samplesPerEpoch, int epochCount, int page) {
  if (!Drawable(samplesPerEpoch, page)) return {};
  const TPageColumns columns(samplesPerEpoch, epochCount, page);
  if (columns.Columns == 0) return {};
  // Column starts only grow, so the page reads from its start to the end of
  // its last column.
  const int64_t end = std::min(columns.From(columns.Columns - 1) + columns.Count, file.ShownLength());
  std::vector<float> values;
  return EnvelopeOf(ShownWindow(file, columns.PageStart, end, values), columns);
}
