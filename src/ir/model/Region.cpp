/*
 * Passes block settings and steps on to each of the zone's block results. Whole is left to the
 * caller.
 */
#include "ir/model/Region.h"

void TRegion::SetBlockLength(int32_t seconds) {
  BlockLength = seconds;
  for (TBlockData& b : Blocks) b.SetBlockLength(seconds);
}

void TRegion::SetRecordRate(int32_t rate) {
  RecordRate = rate;
  for (TBlockData& b : Blocks) b.SetRecordRate(rate);
}

void TRegion::ClearBlocks() {
  for (TBlockData& b : Blocks) b.Clear();
}

void TRegion::ComputeBlocks() {
  for (TBlockData& b : Blocks) b.ComputeAverages();
}
