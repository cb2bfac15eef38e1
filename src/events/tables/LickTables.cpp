/*
 * Lays out the water lick results as a block summary with totals and as a list of licks with their
 * bout and shock numbers.
 */
#include "events/tables/LickTables.h"

#include <algorithm>

#include "common/NumberText.h"
#include "events/tables/StimulationTables.h"

TTextTable BuildLickSummary(const TLick& lick) {
  const int blocks = int(lick.Blocks.size());
  // Blocks fill rows from 3 on. Up to 23 blocks fit the minimum of 26 rows; beyond that two rows
  // are spare, so 24 blocks give 29 rows.
  TTextTable table(8, blocks > 23 ? blocks + 5 : 26);
  const char* const headings[] = {"Time Block",  "Real Time",  "Elapse time", "Lick Counts",
                                  "Lick Bouts",  "Licks/Bout", "Bout Length", "Licking Shocks"};
  for (int c = 0; c < 8; ++c) table.SetCell(c, 0, headings[c]);
  table.SetCell(0, 1, "Sum/Mean");
  table.SetCell(3, 1, FormatC("%d", lick.LickCount));
  table.SetCell(4, 1, FormatC("%d", lick.BoutCount));
  // The totals show licks per bout with two decimals and the blocks with one: 12 licks in 4 bouts
  // reads 3.00 here and 3.0 in a block.
  table.SetCell(5, 1, FormatC("%5.2f", lick.LicksPerBout));
  table.SetCell(6, 1, FormatC("%5.2f", lick.MeanBoutLength));
  table.SetCell(7, 1, FormatC("%d", lick.ShockCount));
  const int start = lick.StartSecondOfDay();
  for (int k = 0; k < blocks; ++k) {
    const TLickBlock& b = lick.Blocks[size_t(k)];
    const int row = 3 + k;
    table.SetCell(0, row, FormatC("%d", k + 1));
    table.SetCell(1, row, BlockRealTime(start, k, lick.BlockLength));
    table.SetCell(2, row, BlockElapsedTime(k, lick.BlockLength));
    table.SetCell(3, row, FormatC("%d", b.Licks));
    table.SetCell(4, row, FormatC("%d", b.Bouts));
    table.SetCell(5, row, FormatC("%5.1f", b.LicksPerBout));
    table.SetCell(6, row, FormatC("%5.2f", b.BoutLength));
    table.SetCell(7, row, FormatC("%d", b.Shocks));
  }
  return table;
}

TTextTable BuildLickList(const TLick& lick) {
  // There is no minimum size: a heading row and a row per lick, with 6 columns of which 5 are
  // headed.
  TTextTable table(6, int(lick.Licks.size()) + 1);
  const char* const headings[] = {"Lick", "Start (s)", "End (s)", "Bout", "Shock"};
  for (int c = 0; c < 5; ++c) table.SetCell(c, 0, headings[c]);
  for (size_t j = 0; j < lick.Licks.size(); ++j) {
    const TLickData& l = lick.Licks[j];
    const int row = int(j) + 1;
    table.SetCell(0, row, FormatC("%d", row));
    // Milliseconds become seconds to three decimals: 12,345 ms reads 12.345.
    table.SetCell(1, row, FormatC("%10.3f", l.Onset * 0.001));
    table.SetCell(2, row, FormatC("%10.3f", l.Offset * 0.001));
    // Only a lick that starts a bout or carries a shock fills these cells; the others stay blank.
    if (l.Bout > 0) table.SetCell(3, row, FormatC("%d", l.Bout));
    if (l.Shock > 0) table.SetCell(4, row, FormatC("%d", l.Shock));
  }
  return table;
}
