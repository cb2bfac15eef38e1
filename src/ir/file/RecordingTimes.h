#pragma once

#include <cstdint>
#include <string>

#include "common/Calendar.h"
#include "ir/file/IRFileHeader.h"

struct TClockTime {
  int Hour = 0, Minute = 0, Second = 0;
};

// A length in days, hours, minutes and seconds, as the up-down controls hold
// it: hours mod 24, minutes and seconds mod 60.
struct TTimeSpanParts {
  int64_t Days = 0;
  int Hours = 0, Minutes = 0, Seconds = 0;
};

TTimeSpanParts SplitTimeSpan(int64_t seconds);
// ((days x 24 + hours) x 60 + minutes) x 60 + seconds, in 64 bits so that no
// control value can overflow it.
int64_t TimeSpanSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds);

// Start and end of a recording, in whole seconds.
struct TRecordingTimes {
  TCalendarDate StartDate;
  TClockTime StartTime;
  TCalendarDate EndDate;
  TClockTime EndTime;
  TTimeSpanParts Length;
  int32_t StartSecondOfDay = 0;
};

// The header's start values (low 16 bits of each) form a calendar date in
// years 1 to 9999 and a time of day.
bool ValidRecordingStart(const IRFileHeader& header);

// Needs a header that passed ValidRecordingStart.
TRecordingTimes ComputeRecordingTimes(const IRFileHeader& header, int64_t recordingSeconds);

std::string FormatDate(const TCalendarDate& date);   // yyyy-MM-dd
std::string FormatClock(const TClockTime& time);     // HH:mm:ss
std::string FormatRecordingLength(const TTimeSpanParts& length);  // "%2d Day:%2d:%2d:%2d"
