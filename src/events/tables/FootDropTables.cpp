/*
 * Lays out the foot fault results as a block summary and a drop list for display.
 */
#include "events/tables/FootDropTables.h"

#include <algorithm>

#include "common/NumberText.h"
#include "events/tables/StimulationTables.h"

TTextTable BuildFootDropSummary(const TFootDrops& drops) {
  const int blocks = int(drops.Blocks.size());
  // The heading, the Sum row and an empty row come first, then blocks from row 3; 23 blocks
  // exactly fill the minimum of 26 rows.
  TTextTable table(6, blocks > 23 ? blocks + 3 : 26);
  const char* const headings[] = {"Block", "Time", "Elapse", "Drops", "Shocks"};
  for (int c = 0; c < 5; ++c) table.SetCell(c, 0, headings[c]);
  table.SetCell(0, 1, "Sum");
  table.SetCell(3, 1, FormatC("%d", drops.DropCount));
  table.SetCell(4, 1, FormatC("%d", drops.ShockCount));
  // Each block's real time is the recording start plus k blocks, wrapping past midnight.
  const int start = drops.StartSecondOfDay();
  for (int k = 0; k < blocks; ++k) {
    const int row = 3 + k;
    table.SetCell(0, row, FormatC("%d", k + 1));
    table.SetCell(1, row, BlockRealTime(start, k, drops.BlockLength));
    table.SetCell(2, row, BlockElapsedTime(k, drops.BlockLength));
    table.SetCell(3, row, FormatC("%d", drops.Blocks[size_t(k)].Drops));
    table.SetCell(4, row, FormatC("%d", drops.Blocks[size_t(k)].Shocks));
  }
  return table;
}

TTextTable BuildFootDropList(const TFootDrops& drops) {
  // Five columns with three headed; at least 500 rows, or one per drop plus the heading.
  TTextTable table(5, std::max(500, int(drops.Drops.size()) + 1));
  const char* const headings[] = {"Drop", "Start", "End"};
  for (int c = 0; c < 3; ++c) table.SetCell(c, 0, headings[c]);
  for (size_t d = 0; d < drops.Drops.size(); ++d) {
    const int row = int(d) + 1;
    table.SetCell(0, row, FormatC("%d", row));
    // Integer division truncates to whole seconds: 61,999 ms reads 61.
    table.SetCell(1, row, FormatC("%d", drops.Drops[d].Start / 1000));
    table.SetCell(2, row, FormatC("%d", drops.Drops[d].End / 1000));
  }
  return table;
}
