#pragma once

#include <vector>

#include "sleep/file/PFile.h"
#include "sleep/viewer/ManualScoring.h"

// Pixel columns per epoch on the page image.
inline constexpr int kCellWidth = 10;
inline constexpr int kPageColumns = kEpochsPerPage * kCellWidth;

// The page image's signal: for each pixel column of the page, the largest and
// smallest of the samples it stands for (a tenth of an epoch), so a page is
// 1200 short lines whatever the sample rate. Columns of epochs past the
// recording's end, or whose samples are not there, are not computed: the
// result holds the columns to draw, from column 0.
struct TPageEnvelope {
  std::vector<float> Max, Min;
  int Columns() const { return int(Max.size()); }
};

TPageEnvelope PageEnvelope(const std::vector<float>& samples, int samplesPerEpoch, int epochCount, int page);
// The same of the signal the recording shows, deriving only the samples the
// page reads.
TPageEnvelope PageEnvelope(const TPFile& file, int samplesPerEpoch, int epochCount, int page);
