/*
 * Formats the time at an epoch's start, epoch times epochSeconds taken in 64 bits, as day, hour,
 * minute and second counts.
 */
#include "sleep/viewer/EpochTime.h"

#include <cstdint>

#include "common/Duration.h"

std::string EpochTimeText(int epoch, int epochSeconds) {
  const TDurationParts t = SplitDuration(int64_t(epoch) * epochSeconds);
  return std::to_string(t.Days) + " Day " + std::to_string(t.Hours) + " Hour " + std::to_string(t.Minutes) +
         " Mim " + std::to_string(t.Seconds) + " Sec";
}
