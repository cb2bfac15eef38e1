/*
 * Converts between calendar fields, whole day numbers and fractional day numbers, and formats
 * them, shifting the 1970-based Calendar count by kUnixEpochDay.
 */
#include "common/DayDateTime.h"

#include "common/Calendar.h"

#include <cmath>
#include <cstdio>

namespace {

// Day number of 1970-01-01 in the 1899-12-30 count.
constexpr int64_t kUnixEpochDay = 25569;

// Division rounding toward minus infinity: FloorDiv(-1, 86400) is -1, not 0, so times before the
// base day fall on the day before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t RoundedSeconds(double days) {
  // Beyond any four-digit year the text would be meaningless; keep it defined.
  if (!std::isfinite(days) || std::fabs(days) > 4.0e6) return 0;
  return std::llround(days * kSecondsPerDay);
}

}  // namespace

bool DayNumberOfDate(int year, int month, int day, int64_t& days) {
  if (!IsValidDate(year, month, day)) return false;
  days = DaysFromCivil(year, month, day) + kUnixEpochDay;
  return true;
}

bool SecondsOfDayOf(int hour, int minute, int second, int& seconds) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  seconds = (hour * 60 + minute) * 60 + second;
  return true;
}

std::string DateText(int64_t dayNumber) {
  const TCalendarDate date = CivilFromDays(dayNumber - kUnixEpochDay);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year, date.Month, date.Day);
  return text;
}

std::string TimeText(int secondsOfDay) {
  // Brings any value into 0..86399 first: -1 gives 86399, which reads 23:59:59.
  const int s = int(((int64_t(secondsOfDay) % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::string DayNumberDateText(double days) {
  // Example: 0.5 days is 43200 seconds, day 0, 1899-12-30; -0.25 days is -21600 seconds, day -1.
  return DateText(FloorDiv(RoundedSeconds(days), kSecondsPerDay));
}

std::string DayNumberTimeText(double days) {
  const int64_t seconds = RoundedSeconds(days);
  // The remainder after flooring is 0..86399: -21600 seconds gives 64800, which reads 18:00:00.
  return TimeText(int(seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay));
}
