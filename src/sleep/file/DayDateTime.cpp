/*
 * Converts between calendar dates, times of day and day numbers counted from 1899-12-30, and
 * formats them as text. Fractional day numbers are first rounded to whole seconds, so the date and
 * the time shown for one value come from the same second.
 */
#include "sleep/file/DayDateTime.h"

#include <cmath>
#include <cstdio>

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date and back
// (H. Hinnant's civil-calendar algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Counts years from March so the leap day falls at the end of a year.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

// Day number of 1970-01-01 in the 1899-12-30 count.
constexpr int64_t kUnixEpochDay = 25569;

// Leap years follow the Gregorian rule: 2000 has 29 February days and 1900 has 28.
int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// Rounds toward negative infinity. FloorDiv(-1, 86400) is -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t RoundedSeconds(double days) {
  // Beyond any four-digit year the text would be meaningless; keep it defined.
  if (!std::isfinite(days) || std::fabs(days) > 4.0e6) return 0;
  // Rounding before the split means a value a hair below midnight shows as the next day at
  // 00:00:00, not as 23:59:59.
  return std::llround(days * kSecondsPerDay);
}

}  // namespace

bool DayNumberOfDate(int year, int month, int day, int64_t& days) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  days = DaysFromCivil(year, month, day) + kUnixEpochDay;
  return true;
}

bool SecondsOfDayOf(int hour, int minute, int second, int& seconds) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  seconds = (hour * 60 + minute) * 60 + second;
  return true;
}

std::string DateText(int64_t dayNumber) {
  int64_t y;
  int m, d;
  CivilFromDays(dayNumber - kUnixEpochDay, y, m, d);
  char text[32];
  std::snprintf(text, sizeof text, "%04lld-%02d-%02d", static_cast<long long>(y), m, d);
  return text;
}

std::string TimeText(int secondsOfDay) {
  // Wraps negative or overlong inputs into a single day, so -1 shows as 23:59:59.
  const int s = int(((int64_t(secondsOfDay) % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::string DayNumberDateText(double days) {
  // The floor keeps negative fractions on the earlier day: -0.25 gives the day before day 0, and
  // DayNumberTimeText gives 18:00:00.
  return DateText(FloorDiv(RoundedSeconds(days), kSecondsPerDay));
}

std::string DayNumberTimeText(double days) {
  const int64_t seconds = RoundedSeconds(days);
  return TimeText(int(seconds - FloorDiv(seconds, kSecondsPerDay) * kSecondsPerDay));
}
