/*
 * Number helpers for the result cells: fixed-point text without a negative zero, and percent and
 * zone-time arithmetic that returns 0 instead of dividing by zero or by a negative.
 */
#include "ir/tables/CellText.h"

#include "common/NumberText.h"

std::string FixedText(const char* format, double value) {
  std::string text = FormatC(format, value);
  // The text is a negative zero only when it holds a minus sign and nothing else but spaces, minus
  // signs, zeros and dots; "-0.01" keeps its sign because of the 1.
  const bool negativeZero = text.find('-') != std::string::npos && text.find_first_not_of(" -0.") == std::string::npos;
  return negativeZero ? FormatC(format, 0.0) : text;
}

double PercentOf(double part, double whole) { return whole > 0 ? part / whole * 100 : 0.0; }

double ZoneSeconds(int32_t insideRecords, int32_t recordRate) {
  return recordRate > 0 ? double(insideRecords) / recordRate : 0.0;
}

double ZoneMinutes(int32_t insideRecords, int32_t recordRate) { return ZoneSeconds(insideRecords, recordRate) / 60; }
