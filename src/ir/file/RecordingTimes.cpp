#include "ir/file/RecordingTimes.h"

#include <cstdio>

namespace {

bool LeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

TCalendarDate CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = int(doy - (153 * mp + 2) / 5 + 1);
  const int m = int(mp < 10 ? mp + 3 : mp - 9);
  return {int(yoe + era * 400 + (m <= 2)), m, d};
}

int Low16(int32_t v) { return int(uint32_t(v) & 0xFFFF); }

}  // namespace

TTimeSpanParts SplitTimeSpan(int64_t s) {
  return {s / 86400, int((s / 3600) % 24), int((s / 60) % 60), int(s % 60)};
}

int64_t TimeSpanSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
  return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
}

bool ValidRecordingStart(const IRFileHeader& h) {
  const int y = Low16(h.Year), m = Low16(h.Month), d = Low16(h.Day);
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
  return Low16(h.Hour) < 24 && Low16(h.Minute) < 60 && Low16(h.Second) < 60;
}

TRecordingTimes ComputeRecordingTimes(const IRFileHeader& h, int64_t recordingSeconds) {
  TRecordingTimes t;
  t.StartDate = {Low16(h.Year), Low16(h.Month), Low16(h.Day)};
  t.StartTime = {Low16(h.Hour), Low16(h.Minute), Low16(h.Second)};
  t.Length = SplitTimeSpan(recordingSeconds);
  t.StartSecondOfDay = int32_t(TimeSpanSeconds(0, t.StartTime.Hour, t.StartTime.Minute, t.StartTime.Second));
  const int64_t end = t.StartSecondOfDay + recordingSeconds;
  t.EndDate = CivilFromDays(DaysFromCivil(t.StartDate.Year, t.StartDate.Month, t.StartDate.Day) + end / 86400);
  const TTimeSpanParts clock = SplitTimeSpan(end % 86400);
  t.EndTime = {clock.Hours, clock.Minutes, clock.Seconds};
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

std::string FormatRecordingLength(const TTimeSpanParts& l) {
  char text[64];
  std::snprintf(text, sizeof text, "%2lld Day:%2d:%2d:%2d", (long long)l.Days, l.Hours, l.Minutes, l.Seconds);
  return text;
}
