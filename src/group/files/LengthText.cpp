/*
 * Splits the seconds with SplitDuration and prints days, hours, minutes and seconds, each
 * zero-padded to two digits.
 */
#include "group/files/LengthText.h"

#include "common/Duration.h"

#include <cstdio>

std::string LengthText(int64_t seconds) {
  const TDurationParts p = SplitDuration(seconds);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02d:%02d:%02d", static_cast<long long>(p.Days), p.Hours, p.Minutes,
                p.Seconds);
  return text;
}
