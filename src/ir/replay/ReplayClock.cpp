/*
 * Formats the time the header gives for this many seconds, as a date, a space, then the clock.
 */
#include "ir/replay/ReplayClock.h"

#include "ir/file/RecordingTimes.h"

std::string ReplayClockText(const IRFileHeader& header, int64_t seconds) {
  const TRecordingTimes at = ComputeRecordingTimes(header, seconds);
  return FormatDate(at.EndDate) + " " + FormatClock(at.EndTime);
}
