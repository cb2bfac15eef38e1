#pragma once

#include <cstdint>

#include "ir/circadian/CircadianData.h"

struct TSubjectData;

// Where a recording lies in the day of the animal room, and the bin size
// asked for.
struct TCircadianSource {
  int32_t RecordingSeconds = 0;
  int32_t RecordCount = 0;
  int32_t RecordRate = 4;  // records per second
  int32_t StartHour = 0, StartMinute = 0, StartSecond = 0;
  int32_t OnsetHour = 0, OnsetMinute = 0, OnsetSecond = 0;  // light onset, ZT 0
  int32_t BinMinutes = 5;
};

// Lays out the days and bins of the recording from the light onset on, with
// every count at zero: day rows are the days from the onset before the
// recording start to the end of the recording.
void PrepareCircadianData(TCircadianData& data, const TCircadianSource& source);

// Counts moving and rearing records, and the distance moved, into the bins
// and days prepared; records past them are left out. Records are timed by the
// recording's rate, whole seconds from the onset. The subject's points are
// those of its last analysis.
void BinActivity(TCircadianData& data, const TSubjectData& subject);
