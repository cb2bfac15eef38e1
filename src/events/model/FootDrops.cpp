/*
 * Groups foot fault onsets into drops, split by pauses longer than DropInterval ms, and counts
 * drops and shocks in total and per block; every result is cleared and rebuilt on each call.
 */
#include "events/model/FootDrops.h"

#include <algorithm>

void TFootDrops::DetectFootDrops() {
  DropCount = ShockCount = 0;
  Drops.clear();
  Blocks.assign(size_t(std::max(0, BlockCount)), TFootDropBlock{});
  const int count = std::clamp(RecordCount, 0, int(Records.size()));
  for (int i = 0; i < count; ++i) {
    const TStimulationTypeTable& r = Records[size_t(i)];
    // Records are in time order, so the first one at or past AnalysisEnd ends the walk.
    if (r.Offset / 1000 >= AnalysisEnd) break;
    if (r.Flag == 1 || r.Flag == 2) {
      if (r.Flag == 2) ++ShockCount;
      if (Drops.empty() || int64_t(r.Offset) - Drops.back().End > DropInterval) {
        Drops.push_back({r.Offset, r.Offset, r.Flag == 2 ? 1 : 0});
        ++DropCount;
      }
    } else if (!Drops.empty()) {
      Drops.back().End = r.Offset;
    }
  }
  for (const TFootDropData& drop : Drops) {
    // A drop counts in the block of its start; a drop outside the Blocks range still counts in the
    // totals.
    const int block = BlockOfTime(drop.Start, BlockLength);
    if (block < 0 || block >= int(Blocks.size())) continue;
    ++Blocks[size_t(block)].Drops;
    Blocks[size_t(block)].Shocks += drop.Shock;
  }
}
