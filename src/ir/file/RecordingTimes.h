#pragma once

#include <cstdint>
#include <string>

#include "common/Calendar.h"
#include "common/Duration.h"
#include "ir/model/IRFileHeader.h"

struct TClockTime {
  int Hour = 0, Minute = 0, Second = 0;
};

// Start and end of a recording, in whole seconds.
struct TRecordingTimes {
  TCalendarDate StartDate;
  TClockTime StartTime;
  TCalendarDate EndDate;
  TClockTime EndTime;
  TDurationParts Length;
  int32_t StartSecondOfDay = 0;
};

// The header's start values (low 16 bits of each) form a calendar date in
// years 1 to 9999 and a time of day.
bool ValidRecordingStart(const IRFileHeader& header);

// Needs a header that passed ValidRecordingStart.
TRecordingTimes ComputeRecordingTimes(const IRFileHeader& header, int64_t recordingSeconds);

std::string FormatDate(const TCalendarDate& date);   // yyyy-MM-dd
std::string FormatClock(const TClockTime& time);     // HH:mm:ss
std::string FormatRecordingLength(const TDurationParts& length);  // "%2d Day:%2d:%2d:%2d"
