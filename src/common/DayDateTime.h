#pragma once

#include <cstdint>
#include <string>

// Dates and times in the day-number form the recording tools keep: whole days
// since 1899-12-30, the fraction of a day being the time. Texts use the fixed
// formats "yyyy-MM-dd" and "HH:mm:ss".

inline constexpr int kSecondsPerDay = 86400;

// Day number of a calendar date; false (days untouched) unless the year is
// 1..9999 and the month and day name a real date.
bool DayNumberOfDate(int year, int month, int day, int64_t& days);

// Seconds after midnight; false (seconds untouched) unless 0..23, 0..59, 0..59.
bool SecondsOfDayOf(int hour, int minute, int second, int& seconds);

std::string DateText(int64_t dayNumber);
std::string TimeText(int secondsOfDay);  // taken modulo one day

// Texts of a date-time in day-number form, rounded to the nearest second.
std::string DayNumberDateText(double days);
std::string DayNumberTimeText(double days);
