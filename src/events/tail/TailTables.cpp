/*
 * Turns an analysed TData into the result table and the plot points. Both walk the blocks from
 * StartBlock up to ShownEnd and number them from 1. The table holds a heading row, then one row
 * per block, then the sum row, and the two period rows only when the analysis starts at time 0.
 */
#include "events/tail/TailTables.h"

#include <algorithm>

#include "common/NumberText.h"

namespace {

void SetRow(TTextTable& table, int row, const std::string& label, const std::string& minutes, const TSum& sum) {
  table.SetCell(0, row, label);
  table.SetCell(1, row, minutes);
  // Two decimals, padded to at least five characters.
  table.SetCell(2, row, FormatC("%5.2f", sum.Inactive));
  table.SetCell(3, row, FormatC("%5.2f", sum.Percent));
}

// Clipping to the size of Blocks means a block vector shorter than the range yields fewer rows and
// points, rather than reads past its end.
int ShownEnd(const TData& data) { return std::min(data.StartBlock + data.AnalysisBlocks, int(data.Blocks.size())); }

}  // namespace

TTextTable BuildTailResults(const TData& data) {
  TTextTable table(4, 25);
  const char* const headings[] = {"Block", "Minutes", "Inactive (sec)", "Inactive (%)"};
  for (int c = 0; c < 4; ++c) table.SetCell(c, 0, headings[c]);
  for (int b = std::max(data.StartBlock, 0); b < ShownEnd(data); ++b) {
    const std::string number = FormatC("%d", b + 1);
    // Rows follow the shown blocks: with StartBlock 2, block index 2 is labelled "3" and goes to
    // row 1.
    SetRow(table, b - data.StartBlock + 1, number, number, data.Blocks[size_t(b)]);
  }
  // Placed by AnalysisBlocks, not by the rows actually filled. With 20 blocks the sum row is row
  // 21 and the period rows are 22 and 23, which is within the 25 rows.
  const int sumRow = data.AnalysisBlocks + 1;
  TSum total;
  total.Inactive = data.TotalInactive;
  total.Percent = data.InactivePercent;
  // The brackets pad each number to two places: start block 2 with 3 blocks gives "[ 3- 5]".
  SetRow(table, sumRow, "Sum/Mean", FormatC("[%2d-%2d]", data.StartBlock + 1, data.StartBlock + data.AnalysisBlocks),
         total);
  // The periods count minutes 1-6 from time 0, so they are shown only when the blocks also start
  // there.
  if (data.StartBlock == 0) {
    SetRow(table, sumRow + 1, "Min 1-2", "[1-2]", data.FirstMinutes);
    SetRow(table, sumRow + 2, "Min 3-6", "[3-6]", data.LaterMinutes);
  }
  return table;
}

std::vector<TTailPoint> TailPlotPoints(const TData& data, bool seconds) {
  std::vector<TTailPoint> points;
  for (int b = std::max(data.StartBlock, 0); b < ShownEnd(data); ++b) {
    const TSum& block = data.Blocks[size_t(b)];
    points.push_back({double(b + 1), seconds ? block.Inactive : block.Percent});
  }
  return points;
}
