/*
 * Turns water lick events into licks, bouts and shocks, then bout spans and per-block means.
 * DetectLicks first walks the records for licks and counts, then builds one burst per bout from
 * the licks, then folds burst lengths into the blocks; every result is rebuilt on each call.
 */
#include "events/model/Lick.h"

#include <algorithm>

namespace {

bool InBlocks(int block, const std::vector<TLickBlock>& blocks) { return block >= 0 && block < int(blocks.size()); }

}  // namespace

void TLick::DetectLicks() {
  LickCount = BoutCount = ShockCount = 0;
  Blocks.assign(size_t(std::max(0, BlockCount)), TLickBlock{});
  Licks.clear();
  const int count = std::clamp(RecordCount, 0, int(Records.size()));
  for (int i = 0; i < count; ++i) {
    const TStimulationTypeTable& r = Records[size_t(i)];
    // A lick's block comes from its onset; a lick outside the block range counts only in the
    // totals.
    const int block = BlockOfTime(r.Offset, BlockLength);
    if (r.Flag == 1 || r.Flag == 2) {
      TLickData lick{r.Offset, r.Offset, 0, 0};
      if (InBlocks(block, Blocks)) ++Blocks[size_t(block)].Licks;
      if (r.Flag == 2) {
        lick.Shock = ++ShockCount;
        if (InBlocks(block, Blocks)) ++Blocks[size_t(block)].Shocks;
      }
      // The pause runs from the end of the lick before; the first lick has
      // none and always starts a bout.
      if (Licks.empty() || int64_t(r.Offset) - Licks.back().Offset > BoutInterval) {
        lick.Bout = ++BoutCount;
        if (InBlocks(block, Blocks)) ++Blocks[size_t(block)].Bouts;
      }
      Licks.push_back(lick);
      ++LickCount;
    } else if (r.Flag == 0 && !Licks.empty()) {
      Licks.back().Offset = r.Offset;
    }
  }

  // Bout numbers run 1..BoutCount, so Bursts[Bout - 1] is each bout's slot; open stays on the
  // latest bout and its end follows every later lick's offset.
  Bursts.assign(size_t(BoutCount), TLickBurst{});
  TLickBurst* open = nullptr;
  for (const TLickData& lick : Licks) {
    if (lick.Bout > 0) {
      open = &Bursts[size_t(lick.Bout - 1)];
      open->Start = lick.Onset;
    }
    if (!open) continue;
    open->End = lick.Offset;
    // The 64-bit difference cannot overflow: a bout from 1,000 to 2,500 ms is 1.5 s long.
    open->Length = float(0.001 * double(int64_t(open->End) - open->Start));
  }

  double total = 0;
  for (const TLickBurst& bout : Bursts) {
    const int block = BlockOfTime(bout.Start, BlockLength);
    if (InBlocks(block, Blocks)) Blocks[size_t(block)].BoutLength += bout.Length;
    total += bout.Length;
  }
  MeanBoutLength = BoutCount > 0 ? float(total / BoutCount) : 0.0f;
  for (TLickBlock& b : Blocks) {
    if (b.Bouts == 0) continue;
    b.LicksPerBout = float(b.Licks) / float(b.Bouts);
    // BoutLength held a sum and becomes a mean; blocks without bouts keep 0 for both means.
    b.BoutLength /= float(b.Bouts);
  }
  LicksPerBout = BoutCount > 0 ? float(LickCount) / float(BoutCount) : 0.0f;
}
