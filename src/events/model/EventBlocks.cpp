/*
 * Block counts use ceiling division: 7,201 s in 3,600 s blocks gives 3. A duration of 0 falls back
 * to the recording length.
 */
#include "events/model/EventBlocks.h"

int32_t EventBlockCount(int64_t durationSeconds, int32_t blockLength) {
  if (durationSeconds <= 0 || blockLength < 1) return 0;
  return int32_t((durationSeconds + blockLength - 1) / blockLength);
}

int64_t AnalysedSeconds(int64_t durationSeconds, int32_t recordingSeconds) {
  return durationSeconds > 0 ? durationSeconds : recordingSeconds;
}
