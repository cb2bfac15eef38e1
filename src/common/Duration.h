#pragma once

#include <cstdint>

// A span of seconds as the windows show it: whole days, then hours of the
// day, minutes and seconds. Every window splits and joins spans this one way,
// so a span typed in one window reads the same in another.
struct TDurationParts {
  int64_t Days = 0;
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
};

// For seconds >= 0.
TDurationParts SplitDuration(int64_t seconds);

// The fields need not be in range: 90 minutes count as 5400 seconds.
int64_t DurationSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds);
