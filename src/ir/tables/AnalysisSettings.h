#pragma once

#include <cstdint>

struct TSubjectData;

// What one analysis used, kept beside its results. The tables label and scale
// the results with these values, never with controls changed since, and show
// only the blocks and zones that analysis produced.
struct TAnalysisSettings {
  int64_t DelaySeconds = 0;      // analysis window start after the recording start
  int64_t AnalysisSeconds = 0;   // analysis window length
  int32_t BlockLength = 0;       // seconds
  int32_t StartSecondOfDay = 0;  // clock time of the recording start
  int32_t RecordRate = 0;        // records per second
  int32_t BlockCount = 0;
  int32_t ZoneCount = 0;
};

// The settings of the analysis that has just run on subject: block length,
// record rate and counts from the subject, the rest as the driver passed them.
TAnalysisSettings SettingsOfAnalysis(const TSubjectData& subject, int64_t delaySeconds, int64_t analysisSeconds,
                                     int32_t startSecondOfDay);
