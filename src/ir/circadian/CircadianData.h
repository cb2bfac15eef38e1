#pragma once

#include <cstdint>
#include <vector>

// One bin of the actogram: what the animal did in BinLength seconds.
struct TSegments {
  int32_t Samples = 0;  // records per bin
  int32_t BinLength = 0;
  int32_t ActivityCount = 0;  // records whose point moved
  int32_t RearingCount = 0;   // records whose point reared
  float Distance = 0.0f;      // mm moved over the moving records
};

// One day of the actogram, from light onset to light onset.
struct TDataBlock {
  int32_t DayLength = 0;
  int32_t BinLength = 0;
  int32_t BinsPerDay = 0;
  int32_t ActivityCount = 0;
  int32_t RearingCount = 0;
  float Distance = 0.0f;
};

// The counts of a recording by bin and by day, and the day and bin geometry
// they were counted in. Every field starts at zero, so results asked for
// before any binning find no days rather than an unset list.
struct TCircadianData {
  int32_t RecordingLength = 0;  // seconds
  int32_t Days = 0;             // day rows: the days the recording touches after the light onset
  int32_t Span = 0;             // Days x 86400
  int32_t RecStartHour = 0, RecStartMin = 0, RecStartSec = 0;
  int32_t Delay = 0;  // seconds from the light onset to the recording start, 0 .. 86399
  int32_t OnsetHour = 0, OnsetMin = 0, OnsetSec = 0;
  int32_t DayCount = 0;
  int32_t DayLength = 0;
  int32_t BinLength = 300;
  int32_t BinCount = 0;
  int32_t RecordCount = 0;
  int32_t SamplesPerBin = 1200;  // records per bin
  int32_t BinsPerDay = 0;
  std::vector<TSegments> Segments;
  std::vector<TDataBlock> DataBlocks;

  TCircadianData();

  // Zeroes the counts and distances of every day and bin.
  void ClearCounters();
  void SetDayCount(int32_t n);
  void SetDayLength(int32_t seconds);
  void SetBinCount(int32_t n);
};

inline constexpr int32_t kSecondsPerDay = 86400;
