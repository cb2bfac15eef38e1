#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/FileName.h"
#include "common/LengthParts.h"
#include "sleep/file/PFile.h"
#include "sleep/file/PiezoHeader.h"

// What the sleep score window shows about a loaded recording.
struct TPiezoFileInfo {
  // The File Information grid, rows 0..12 of columns 0 and 1.
  std::vector<std::array<std::string, 2>> Rows;
  // The recording length, for the recording- and analysis-length controls.
  TLengthParts Length;
  // Recording start and end in day-number form for the score data window; 0
  // when the header's start words name no calendar date and time of day.
  double RecStartDate = 0, RecStartTime = 0, RecStart = 0;
  double RecEndDate = 0, RecEndTime = 0, RecEnd = 0;
  // The score data window's four recording labels ("-" for an invalid start).
  std::string StartDateLabel, StartTimeLabel, EndDateLabel, EndTimeLabel;
};

TPiezoFileInfo MakePiezoFileInfo(const std::string& piezoPath, const TPiezoHeader& header,
                                 const TPFile& file, int32_t fileVersion);
