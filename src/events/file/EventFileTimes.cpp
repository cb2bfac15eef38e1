/*
 * Formats an event recording's length, start and end as text for display.
 */
#include "events/file/EventFileTimes.h"

#include "common/DayDateTime.h"
#include "common/LengthParts.h"
#include "common/NumberText.h"

TEventFileTimes EventFileTimesOf(const TEventFileHeader& header, int32_t recordingSeconds) {
  TEventFileTimes times;
  const TLengthParts l = SplitLength(recordingSeconds);
  times.Length = FormatC("%2d Day:%2d:%2d:%2d", l.Days, l.Hours, l.Minutes, l.Seconds);
  int64_t day = 0;
  int second = 0;
  // An impossible start leaves only Length filled; the start and end dates and times stay empty.
  if (!EventStartOf(header, day, second)) return times;
  // In whole seconds, so that no day fraction is ever truncated.
  const int64_t end = day * kSecondsPerDay + second + recordingSeconds;
  times.StartDate = DateText(day);
  times.StartTime = TimeText(second);
  // A start 1000 s before midnight plus a 1500 s recording gives an end 500 s into the next day.
  times.EndDate = DateText(end / kSecondsPerDay);
  times.EndTime = TimeText(int(end % kSecondsPerDay));
  return times;
}
