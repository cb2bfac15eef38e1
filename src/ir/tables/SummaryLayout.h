#pragma once

#include <functional>
#include <vector>

#include "common/TextTable.h"
#include "ir/tables/AnalysisSettings.h"

struct TBlockData;
struct TRegion;
struct TSubjectData;

// The blocks and zones the tables show: those the last analysis produced and
// the subject still holds. A zone added since has no results to show, and one
// removed since is gone.
struct TResultExtent {
  int Blocks = 0;
  int Zones = 0;
};

TResultExtent ResultExtent(const TSubjectData& subject, const TAnalysisSettings& settings);
// The blocks of one zone's results that exist (a zone built after the
// analysis has none).
int ZoneBlockCount(const TRegion& zone, const TResultExtent& extent);

// Rows a summary needs: (zones + 1) x (blocks + 5).
int SummaryRowCount(const TResultExtent& extent);
// Row of the "Zone <n>" label of zone z (0-based) in the complete and concise
// summaries; its headings follow in the next row and block i of the zone two
// rows further down, at label row + 2 + i.
int ZoneLabelRow(int zone, int blockCount);

// One row of block results in a summary.
struct TSummaryRow {
  int Row;
  int Block;  // 0-based
  const TBlockData& Results;
  bool InZone;  // a zone section's row, not an overall row
};

// The complete and concise summaries: the headings in row 0, the overall
// rows 1 .. blocks and one labelled section per zone below them, each row
// starting with the block number, its clock time, its elapsed time and the
// occupancy in minutes (the block length overall, the time spent in the zone
// in a zone section). writeRow fills the rest of each row from column 4.
TTextTable BuildBlockSummary(const TSubjectData& subject, const TAnalysisSettings& settings,
                             const std::vector<const char*>& overallHeadings,
                             const std::vector<const char*>& zoneHeadings,
                             const std::function<void(TTextTable&, const TSummaryRow&)>& writeRow);
