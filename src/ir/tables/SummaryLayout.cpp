/*
 * Lays out the complete and concise summaries. ResultExtent limits the blocks and zones to those
 * that both the settings and the subject hold. SummaryRowCount and ZoneLabelRow size the table and
 * place its sections from that extent. BuildBlockSummary writes the headings and each row's first
 * four columns, then hands the row to the caller's writeRow.
 */
#include "ir/tables/SummaryLayout.h"

#include <algorithm>
#include <string>

#include "common/Duration.h"
#include "common/NumberText.h"
#include "ir/model/SubjectData.h"
#include "ir/tables/BlockTimes.h"
#include "ir/tables/CellText.h"

namespace {

void WriteHeadings(TTextTable& table, int row, const std::vector<const char*>& headings) {
  for (size_t c = 0; c < headings.size(); ++c) table.SetCell(int(c), row, headings[c]);
}

void WriteRowStart(TTextTable& table, const TSummaryRow& row, const TAnalysisSettings& settings,
                   const std::string& occupancy) {
  table.SetCell(0, row.Row, std::to_string(row.Block + 1));
  table.SetCell(1, row.Row, BlockClockText(settings, row.Block));
  table.SetCell(2, row.Row, ElapsedText(int64_t(row.Block) * settings.BlockLength));
  table.SetCell(3, row.Row, occupancy);
}

}  // namespace

TResultExtent ResultExtent(const TSubjectData& subject, const TAnalysisSettings& settings) {
  TResultExtent extent;
  // The smaller of what the analysis produced and what the subject holds, never below 0, so
  // indexing Blocks and Zones by the extent stays inside both.
  extent.Blocks = std::max(0, std::min<int>(settings.BlockCount, int(subject.Blocks.size())));
  extent.Zones = std::max(0, std::min<int>(settings.ZoneCount, int(subject.Zones.size())));
  return extent;
}

int ZoneBlockCount(const TRegion& zone, const TResultExtent& extent) {
  return std::min<int>(extent.Blocks, int(zone.Blocks.size()));
}

// With 4 blocks and 2 zones the table has 27 rows: overall blocks in rows 1 to 4, zone labels in
// rows 6 and 13, and zone blocks in rows 8 to 11 and 15 to 18.
int SummaryRowCount(const TResultExtent& extent) { return (extent.Zones + 1) * (extent.Blocks + 5); }

// Each zone section is blocks + 3 rows long (label, headings, blocks, one blank row), and the
// first label comes one blank row after the last overall block.
int ZoneLabelRow(int zone, int blockCount) { return (zone + 1) * (blockCount + 3) - 1; }

TTextTable BuildBlockSummary(const TSubjectData& subject, const TAnalysisSettings& settings,
                             const std::vector<const char*>& overallHeadings,
                             const std::vector<const char*>& zoneHeadings,
                             const std::function<void(TTextTable&, const TSummaryRow&)>& writeRow) {
  const TResultExtent extent = ResultExtent(subject, settings);
  TTextTable table(int(overallHeadings.size()), SummaryRowCount(extent));
  WriteHeadings(table, 0, overallHeadings);
  // Formatted once: every overall row shows the block length in minutes as its occupancy, so 300 s
  // reads "  5.00".
  const std::string blockMinutes = FixedText("%6.2f", settings.BlockLength / 60.0);
  for (int i = 0; i < extent.Blocks; ++i) {
    // Overall rows sit directly under the headings, block i in row i + 1.
    const TSummaryRow row{i + 1, i, subject.Blocks[size_t(i)], false};
    WriteRowStart(table, row, settings, blockMinutes);
    writeRow(table, row);
  }
  for (int z = 0; z < extent.Zones; ++z) {
    const TRegion& zone = subject.Zones[size_t(z)];
    const int labelRow = ZoneLabelRow(z, extent.Blocks);
    table.SetCell(0, labelRow, "Zone " + std::to_string(z + 1));
    WriteHeadings(table, labelRow + 1, zoneHeadings);
    // Limited by the zone's own results as well as by the extent, so a zone with fewer blocks gets
    // fewer rows.
    for (int i = 0; i < ZoneBlockCount(zone, extent); ++i) {
      const TBlockData& results = zone.Blocks[size_t(i)];
      const TSummaryRow row{labelRow + 2 + i, i, results, true};
      // A zone row's occupancy is the time spent inside the zone in minutes, printed at width 7,
      // unlike the overall rows' %6.2f.
      WriteRowStart(table, row, settings, FixedText("%7.2f", ZoneMinutes(results.InsideRecords, settings.RecordRate)));
      writeRow(table, row);
    }
  }
  return table;
}
