#pragma once

#include <cstdint>
#include <string>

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

// Elapsed time as hours and minutes, "%02d:%02d"; the hours run on past 24
// so that blocks a day apart read apart ("96:00").
std::string ElapsedText(int64_t seconds);
// A span of elapsed time, "00:20-00:30".
std::string ElapsedSpanText(int64_t from, int64_t to);
