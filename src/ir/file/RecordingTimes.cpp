/*
 * Checks and derives a recording's start and end from the header's start fields, each read through
 * its low 16 bits, and formats them as text. The end is the start's second of day plus the length,
 * split into days and a clock time. Those days are added to the start date through day numbers.
 */
#include "ir/file/RecordingTimes.h"

#include <cstdio>

namespace {

int Low16(int32_t v) { return int(uint32_t(v) & 0xFFFF); }

}  // namespace

bool ValidRecordingStart(const IRFileHeader& h) {
  const int y = Low16(h.Year), m = Low16(h.Month), d = Low16(h.Day);
  if (!IsValidDate(y, m, d)) return false;
  return Low16(h.Hour) < 24 && Low16(h.Minute) < 60 && Low16(h.Second) < 60;
}

TRecordingTimes ComputeRecordingTimes(const IRFileHeader& h, int64_t recordingSeconds) {
  TRecordingTimes t;
  t.StartDate = {Low16(h.Year), Low16(h.Month), Low16(h.Day)};
  t.StartTime = {Low16(h.Hour), Low16(h.Minute), Low16(h.Second)};
  t.Length = SplitDuration(recordingSeconds);
  t.StartSecondOfDay = int32_t(DurationSeconds(0, t.StartTime.Hour, t.StartTime.Minute, t.StartTime.Second));
  // For example, a start of 23:00:00 (82800 s) plus 7200 s gives 90000 s, which is one day and
  // 01:00:00, so the end date is the next day.
  const TDurationParts end = SplitDuration(t.StartSecondOfDay + recordingSeconds);
  t.EndDate = CivilFromDays(DaysFromCivil(t.StartDate.Year, t.StartDate.Month, t.StartDate.Day) + end.Days);
  t.EndTime = {end.Hours, end.Minutes, end.Seconds};
  return t;
}

std::string FormatDate(const TCalendarDate& d) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
  return text;
}

std::string FormatClock(const TClockTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
  return text;
}

std::string FormatRecordingLength(const TDurationParts& l) {
  char text[64];
  std::snprintf(text, sizeof text, "%2lld Day:%2d:%2d:%2d", (long long)l.Days, l.Hours, l.Minutes, l.Seconds);
  return text;
}
