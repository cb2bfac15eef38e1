#include "common/Duration.h"

TDurationParts SplitDuration(int64_t seconds) {
  return {seconds / 86400, int(seconds / 3600 % 24), int(seconds / 60 % 60), int(seconds % 60)};
}

int64_t DurationSeconds(int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
  return days * 86400 + hours * 3600 + minutes * 60 + seconds;
}
