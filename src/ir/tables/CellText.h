#pragma once

#include <cstdint>
#include <string>

// Cell texts of the locomotion result tables.

// printf-style fixed-point text in the C locale; a value that prints as a
// negative zero ("-0.0", "  -0.00") is written as zero.
std::string FixedText(const char* format, double value);

// part / whole x 100; 0 when whole is 0 or less, so that an empty analysis
// window or block shows 0.00 instead of dividing by zero.
double PercentOf(double part, double whole);

// Time spent in a zone: records / rate in floating point, in seconds or in
// minutes (/ 60); 0 for a rate of 0 or less.
double ZoneSeconds(int32_t insideRecords, int32_t recordRate);
double ZoneMinutes(int32_t insideRecords, int32_t recordRate);
