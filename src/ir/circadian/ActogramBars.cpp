#include "ir/circadian/ActogramBars.h"

#include <algorithm>
#include <cmath>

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
  if (count <= 0 || rowHeight <= 0) return 0;
  const double height = count * pixelsPerCount;
  if (!(height < rowHeight)) return rowHeight;
  // The scale is a rounded fraction (a row's pixels over a bin's records, kept
  // in single precision), so a height that is whole in exact arithmetic can
  // come out a hair above it: that hair is no pixel of its own.
  constexpr double kHair = 1e-3;
  return std::max(1, int(std::ceil(height - kHair)));
}
