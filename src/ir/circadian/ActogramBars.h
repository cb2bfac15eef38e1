#pragma once

#include <cstdint>
#include <vector>

#include "ir/circadian/CircadianData.h"

// One bar of the double-plotted actogram. Row r holds day r + 1 in columns
// 0 .. BinsPerDay - 1 (ZT 0-24) and day r + 2 in the columns after them
// (ZT 24-48); its bars stand on the line of left-axis value r + 1.
struct TActogramBar {
  int32_t Row = 0;
  int32_t Column = 0;  // 0 .. 2 x BinsPerDay - 1
  int32_t Count = 0;   // moving records in the bin
  bool operator==(const TActogramBar&) const = default;
};

// The bars of every bin with activity. Without roll-over the last day is
// drawn only on the right half of the row above it; with roll-over it also
// fills the left half of a row of its own.
std::vector<TActogramBar> ActogramBars(const TCircadianData& data, bool rollOver);

// Hours of the 48-hour axis at which a column's bin starts.
double ColumnHour(int32_t column, int32_t binsPerDay);

// Pixels per moving record that make a bin in which every record moved one
// row high.
double BarScaleFor(int rowHeight, int32_t recordsPerBin);

// A bar's height in pixels: count x pixelsPerCount rounded up, so that a bin
// with activity always shows (the few moving records around an activity
// onset are what the phase line is drawn along) and a fractional bar reaches
// the pixel its top lies in; never taller than its row, so that an enlarged
// scale saturates a bar instead of running it into the day above. No count,
// no bar.
int BarHeight(int32_t count, double pixelsPerCount, int rowHeight);
