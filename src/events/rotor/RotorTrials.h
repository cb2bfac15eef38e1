#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/TextTable.h"
#include "events/rotor/RotorDaq.h"

// A point of the run chart: run number from 0, time on the rod in seconds.
struct TRunPoint {
  double X = 0, Y = 0;
};

// What the trial extraction shows.
struct TRotorTrials {
  std::string LanesUsedText;                     // "Lanes Used: n=" and the count
  TTextTable RecordList;                         // 12 columns: the records, then "Mean" and "SD"
  std::array<std::vector<TRunPoint>, 3> Points;  // per lane, in run order
};

// Counts the lanes in use from LaneMask, walks the first RecordCount
// records into runs per lane (a record with rod sensor, motor, S- and M-flag
// set starts a trial; a fall bit ends the lane's run, measured from the trial
// start in force; a fall before the first trial start is listed but no run)
// and computes each lane's statistics. The lanes are reset first.
TRotorTrials ExtractRotorTrials(TRotorDaq& daq);

// The run table: "Trials", "Start Time", "Lane1".."Lane3", a row per run, then
// "Mean" and "SD" rows; at least minRows rows.
TTextTable BuildRunTable(const TRotorDaq& daq, int minRows);
