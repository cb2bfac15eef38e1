#pragma once

#include <cstdint>

#include "common/TextTable.h"
#include "ir/circadian/CircadianData.h"

// A line the user draws across the activity onsets of the actogram: its ends
// in hours of the 48-hour axis and in day rows.
struct TPhaseLine {
  float X1 = 0.0f, X2 = 0.0f;
  int32_t Day1 = 0, Day2 = 0;
};

// What the line says about the free-running rhythm, in single precision.
struct TPhaseShift {
  int32_t StartDay = 0, EndDay = 0;  // the line's ends in row order
  float TotalShift = 0.0f;           // minutes
  float FreeRunDays = 0.0f;          // days the line spans
  float ShiftPerDay = 0.0f;          // minutes per day
};

// The shift over the days the line spans. A line drawn from a later row to
// an earlier one counts as the same line drawn forward. False, and result
// untouched, when the line spans less than a minute of days.
bool ComputePhaseShift(const TPhaseLine& line, TPhaseShift& result);

// The results grid: the lighting, the line's days, the shift and the period
// in minutes and as hours, minutes and seconds, then the activity count of
// each day of the data.
TTextTable CircadianResults(const TPhaseShift& shift, bool constantDark, const TCircadianData& data);
