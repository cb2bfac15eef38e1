#pragma once

#include <cstdint>

// How many blocks of blockLength seconds cover durationSeconds: the last
// block may run past the duration. 0 for a duration of 0; blockLength >= 1.
int32_t EventBlockCount(int64_t durationSeconds, int32_t blockLength);

// The duration the windows analyse: the one set, or the whole recording when
// it is 0.
int64_t AnalysedSeconds(int64_t durationSeconds, int32_t recordingSeconds);
