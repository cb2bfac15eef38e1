#pragma once

#include <cstdint>
#include <string>

#include "events/file/EventFileHeader.h"

// The start, end and length of an event recording as the file information
// grids show them ("yyyy-MM-dd", "HH:mm:ss", "%2d Day:%2d:%2d:%2d").
struct TEventFileTimes {
  std::string StartDate, StartTime, EndDate, EndTime, Length;
};

TEventFileTimes EventFileTimesOf(const TEventFileHeader& header, int32_t recordingSeconds);
