#pragma once

#include <cstdint>

// Proleptic Gregorian calendar arithmetic shared by every recording's dates.

struct TCalendarDate {
  int Year = 0, Month = 0, Day = 0;
};

bool IsLeapYear(int year);

// Days of a month (1..12) of a year.
int DaysInMonth(int year, int month);

// A date with year 1..9999, a month 1..12 and a day within its month.
bool IsValidDate(int year, int month, int day);

// Days since 1970-01-01 of a date, and back (H. Hinnant's civil-calendar
// algorithms, exact for every representable day).
int64_t DaysFromCivil(int64_t year, int month, int day);
TCalendarDate CivilFromDays(int64_t days);
