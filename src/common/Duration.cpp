/*
 * Splits and joins spans of seconds as days, hours, minutes and seconds, and formats elapsed time;
 * 90061 seconds splits to 1, 1, 1, 1.
 */
#include "common/Duration.h"

#include "common/NumberText.h"

TDurationParts SplitDuration(int64_t seconds) {
  return {seconds / 86400, int(seconds / 3600 % 24), int(seconds / 60 % 60), int(seconds % 60)};
}

int64_t DurationSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
  return days * 86400 + hours * 3600 + minutes * 60 + seconds;
}

std::string ElapsedText(int64_t seconds) { return FormatC("%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60)); }

std::string ElapsedSpanText(int64_t from, int64_t to) { return ElapsedText(from) + "-" + ElapsedText(to); }
