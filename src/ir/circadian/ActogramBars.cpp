#include "ir/circadian/ActogramBars.h"

#include <algorithm>

std::vector<TActogramBar> ActogramBars(const TCircadianData& data, bool rollOver) {
  std::vector<TActogramBar> bars;
  const int32_t bpd = data.BinsPerDay;
  const int32_t bins = std::min<int32_t>(data.BinCount, int32_t(data.Segments.size()));
  if (bpd < 1) return bars;
  const int32_t leftBins = rollOver ? bins : bins - bpd;
  for (int32_t b = 0; b < leftBins; ++b)
    if (const int32_t count = data.Segments[size_t(b)].ActivityCount; count > 0)
      bars.push_back({b / bpd, b % bpd, count});
  for (int32_t b = bpd; b < bins; ++b)
    if (const int32_t count = data.Segments[size_t(b)].ActivityCount; count > 0)
      bars.push_back({(b - bpd) / bpd, b % bpd + bpd, count});
  return bars;
}

double ColumnHour(int32_t column, int32_t binsPerDay) {
  return binsPerDay > 0 ? column * (24.0 / binsPerDay) : 0.0;
}

double BarScaleFor(int rowHeight, int32_t recordsPerBin) {
  return recordsPerBin > 0 ? double(rowHeight) / recordsPerBin : 0.0;
}

int BarHeight(int32_t count, double pixelsPerCount, int rowHeight) {
  const double height = count * pixelsPerCount;
  return height >= rowHeight ? std::max(rowHeight, 0) : std::max(int(height), 0);
}
