/*
 * Narrows SplitDuration's day count to int for TLengthParts.
 */
#include "common/LengthParts.h"

TLengthParts SplitLength(int seconds) {
  const TDurationParts parts = SplitDuration(seconds);
  return {int(parts.Days), parts.Hours, parts.Minutes, parts.Seconds};
}
