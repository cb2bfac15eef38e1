#pragma once

#include <cstdint>
#include <string>

#include "events/tail/TailData.h"

// What the tail suspension window's controls hold when Calculate is pressed.
struct TTailControls {
  std::string StartText;      // the analysis start, seconds
  int32_t LengthPosition = 0;  // the analysis length, seconds (60-1200)
  int32_t ThresholdPercent = 0;
  int32_t TimeThreshold = 0;  // ms
};

// The parameters of one analysis, or why there can be none.
struct TTailParameters {
  std::string Problem;  // empty when the controls are sound
  int32_t StartSecond = 0;
  int32_t AnalysisLength = 0;  // capped at the whole minutes after the start
  int32_t ThresholdPercent = 0;
  int32_t TimeThreshold = 0;
};

// The start must be a whole number of minutes, in seconds, that leaves at
// least one minute of the recording after it; the length is cut to the whole
// minutes of the recording after the start when that is shorter.
TTailParameters ReadTailParameters(const TTailControls& controls, int32_t recordingSeconds);

// Sets the analysis object's range, blocks of 60 s and thresholds.
void ApplyTailParameters(const TTailParameters& parameters, int32_t sampleRate, TData& data);
