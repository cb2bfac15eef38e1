/*
 * Builds the light/dark table: one row per block in the extent and a Sum row over the whole
 * analysis window. Each zone has a time column and an entries column, and a latency cell comes
 * from the first zone only. Time is shown in minutes, or as a percent of each block's real length;
 * the last block is shorter when the window is not a whole number of blocks.
 */
#include "ir/tables/ResultTables.h"

#include "common/Duration.h"
#include "ir/model/SubjectData.h"
#include "ir/tables/BlockTimes.h"
#include "ir/tables/CellText.h"
#include "ir/tables/SummaryLayout.h"

#include <string>

namespace {

// The shortest text that reads back as the value (12, 12.5).
std::string GeneralNumberText(double value) { return FixedText("%.15g", value); }

}  // namespace

TTextTable BuildLightDarkSummary(const TSubjectData& subject, const TAnalysisSettings& settings, TLightDarkUnit unit) {
  const TResultExtent extent = ResultExtent(subject, settings);
  const int zones = extent.Zones;
  const int blocks = extent.Blocks;
  const bool percent = unit == TLightDarkUnit::Percent;
  const int64_t length = settings.BlockLength;
  const int64_t analysisSeconds = settings.AnalysisSeconds;
  // A window that is not a whole number of blocks ends with a shorter block.
  const int64_t partial = length > 0 ? analysisSeconds % length : 0;
  // Four fixed columns come first, then one time column per zone, one entries column per zone, and
  // the latency last; with 2 zones the latency is column 8.
  const int latencyCol = 4 + 2 * zones;

  TTextTable table(latencyCol + 1, SummaryRowCount(extent));
  table.SetCell(0, 0, "Block");
  table.SetCell(1, 0, "Start Time");
  table.SetCell(2, 0, "Elapse");
  table.SetCell(3, 0, "Occupancy (min)");
  for (int z = 0; z < zones; ++z) {
    const std::string& name = subject.Zones[size_t(z)].Name;
    table.SetCell(4 + z, 0, name + (percent ? " Zone (%)" : " Zone (min)"));
    table.SetCell(4 + zones + z, 0, name + " Zone Entries");
  }
  table.SetCell(latencyCol, 0, "Dark Entry Latency (Sec)");

  for (int i = 0; i < blocks; ++i) {
    const int row = i + 1;
    // Only the analysis's last block can be short: a 650 s window of 60 s blocks has 11 blocks,
    // the last one 50 s long. Its occupancy therefore reads 0.83 and its percents are taken over
    // 50 s.
    const bool shortLast = i == settings.BlockCount - 1 && partial != 0;
    const int64_t seconds = shortLast ? partial : length;
    table.SetCell(0, row, std::to_string(i + 1));
    table.SetCell(1, row, BlockClockText(settings, i));
    table.SetCell(2, row, ElapsedSpanText(i * length, (i + 1) * length));
    table.SetCell(3, row, FixedText("%6.2f", seconds / 60.0));
    for (int z = 0; z < zones; ++z) {
      const TRegion& zone = subject.Zones[size_t(z)];
      // Cells stay empty for blocks past those the zone has results for.
      if (i >= ZoneBlockCount(zone, extent)) continue;
      const TBlockData& b = zone.Blocks[size_t(i)];
      const double value = percent ? PercentOf(ZoneSeconds(b.InsideRecords, settings.RecordRate), double(seconds))
                                   : ZoneMinutes(b.InsideRecords, settings.RecordRate);
      table.SetCell(4 + z, row, FixedText("%6.2f", value));
      table.SetCell(4 + zones + z, row, std::to_string(b.Entries));
    }
  }

  const int sumRow = blocks + 1;
  table.SetCell(0, sumRow, "Sum");
  // The Sum occupancy is the whole window: 650 s prints as " 10.83".
  table.SetCell(3, sumRow, FixedText("%6.2f", analysisSeconds / 60.0));
  for (int z = 0; z < zones; ++z) {
    const TBlockData& whole = subject.Zones[size_t(z)].Whole;
    const double minutes = ZoneMinutes(whole.InsideRecords, settings.RecordRate);
    table.SetCell(4 + z, sumRow,
                  FixedText("%6.2f", percent ? PercentOf(minutes * 60, double(analysisSeconds)) : minutes));
    table.SetCell(4 + zones + z, sumRow, std::to_string(whole.Entries));
  }
  // Latency comes from the first zone's whole-window results and is printed with %.15g, so 12.5
  // reads "12.5".
  if (zones > 0) table.SetCell(latencyCol, sumRow, GeneralNumberText(subject.Zones[0].Whole.Latency));
  return table;
}
