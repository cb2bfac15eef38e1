// The light-dark box summary: blocks in rows, zones in columns, a sum row.
#include <gtest/gtest.h>

#include "ir/tables/ResultTables.h"
#include "ir/tables/TableFixtures.h"

namespace {

// 25 minutes in 10-minute blocks at 4 records per second: the last block
// holds 5 minutes.
TSubjectData TwentyFiveMinutes(double latency) {
  // Three blocks of 600 s at 4 records per second, so 2400 records fill a block.
  TSubjectData s = HandResults(3, 2, 600, 4, {"Dark", "Light"});
  TRegion& dark = s.Zones[0];
  TRegion& light = s.Zones[1];
  dark.Blocks[0].InsideRecords = 1200;  // 5 min
  light.Blocks[0].InsideRecords = 1200;
  dark.Blocks[1].InsideRecords = 1200;
  light.Blocks[1].InsideRecords = 800;  // 200 s
  dark.Blocks[2].InsideRecords = 600;   // 2.5 min of 5
  light.Blocks[2].InsideRecords = 400;
  dark.Blocks[0].Entries = 3;
  light.Blocks[0].Entries = 4;
  light.Blocks[2].Entries = 1;
  // The sum row reads these Whole values rather than adding up the blocks: the Dark entries are 3
  // per block but 5 in the sum row.
  dark.Whole.InsideRecords = 3000;  // 12.5 min of 25
  light.Whole.InsideRecords = 2400;
  dark.Whole.Entries = 5;
  light.Whole.Entries = 6;
  // The latency shows only in the last cell of the sum row.
  dark.Whole.Latency = latency;
  return s;
}

TEST(LightDarkSummary, MinutesOfEachZonePerBlockAndTheSumRow) {
  const TSubjectData s = TwentyFiveMinutes(12.5);
  // A 1500-s window starting at 08:30:00 leaves 300 s for the third block, so its occupancy reads
  // 5.00 min.
  const TTextTable t = BuildLightDarkSummary(s, Settings(s, 1500, 0, 8 * 3600 + 1800), TLightDarkUnit::Minutes);
  EXPECT_EQ(t.ColCount(), 9);
  EXPECT_EQ(t.RowCount(), 24);  // (2 + 1) x (3 + 5)
  EXPECT_EQ(RowCells(t, 0),
            (Texts{"Block", "Start Time", "Elapse", "Occupancy (min)", "Dark Zone (min)", "Light Zone (min)",
                   "Dark Zone Entries", "Light Zone Entries", "Dark Entry Latency (Sec)"}));
  EXPECT_EQ(RowCells(t, 1), (Texts{"1", "08:30:00", "00:00-00:10", " 10.00", "  5.00", "  5.00", "3", "4", ""}));
  EXPECT_EQ(RowCells(t, 2), (Texts{"2", "08:40:00", "00:10-00:20", " 10.00", "  5.00", "  3.33", "0", "0", ""}));
  // The elapse text still names the full block, 00:20-00:30.
  EXPECT_EQ(RowCells(t, 3), (Texts{"3", "08:50:00", "00:20-00:30", "  5.00", "  2.50", "  1.67", "0", "1", ""}));
  EXPECT_EQ(RowCells(t, 4), (Texts{"Sum", "", "", " 25.00", " 12.50", " 10.00", "5", "6", "12.5"}));
  EXPECT_EQ(RowCells(t, 5), Texts(9, ""));
}

TEST(LightDarkSummary, PercentsOfTheBlockTheShortLastBlockAndTheWindow) {
  const TSubjectData s = TwentyFiveMinutes(12);
  const TTextTable t = BuildLightDarkSummary(s, Settings(s, 1500), TLightDarkUnit::Percent);
  EXPECT_EQ(RowCells(t, 0, 4, 2), (Texts{"Dark Zone (%)", "Light Zone (%)"}));
  // Occupancy stays in minutes while the zone columns become percentages of it.
  EXPECT_EQ(RowCells(t, 1, 3, 3), (Texts{" 10.00", " 50.00", " 50.00"}));
  EXPECT_EQ(RowCells(t, 2, 3, 3), (Texts{" 10.00", " 50.00", " 33.33"}));
  // The third block's Dark 600 records is 150 s of its 300 s, 50 %, and Light's 400 records is 100
  // s, 33.33 %.
  EXPECT_EQ(RowCells(t, 3, 3, 3), (Texts{"  5.00", " 50.00", " 33.33"}));  // of 5 minutes
  // The Dark Whole of 3000 records is 750 s of 1500 s, 50 %, and Light's 2400 records is 600 s, 40
  // %.
  EXPECT_EQ(RowCells(t, 4), (Texts{"Sum", "", "", " 25.00", " 50.00", " 40.00", "5", "6", "12"}));
}

TEST(LightDarkSummary, WholeBlocksAndAnEmptyWindow) {
  TSubjectData s = TwentyFiveMinutes(0);
  s.Zones[1].Blocks[2].InsideRecords = 1800;  // 7.5 of 10 minutes
  const TTextTable whole = BuildLightDarkSummary(s, Settings(s, 1800), TLightDarkUnit::Percent);
  EXPECT_EQ(RowCells(whole, 3, 3, 3), (Texts{" 10.00", " 25.00", " 75.00"}));
  // Over an 1800-s window, Dark 750 s is 41.67 % and the unchanged Light Whole of 600 s is 33.33
  // %.
  EXPECT_EQ(RowCells(whole, 4, 3), (Texts{" 30.00", " 41.67", " 33.33", "5", "6", "0"}));

  // An analysis of length 0 has no blocks; its percentages are 0.
  TSubjectData empty = HandResults(0, 2, 600, 4, {"Dark", "Light"});
  empty.Zones[0].Whole.InsideRecords = 0;
  const TTextTable t = BuildLightDarkSummary(empty, Settings(empty, 0), TLightDarkUnit::Percent);
  // With no blocks there are (2 + 1) x (0 + 5) = 15 rows, and the sum row moves to row 1.
  EXPECT_EQ(t.RowCount(), 15);
  EXPECT_EQ(RowCells(t, 1), (Texts{"Sum", "", "", "  0.00", "  0.00", "  0.00", "0", "0", "0"}));
}

TEST(LightDarkSummary, ZonesBeyondTheAnalysedOnesAreLeftOut) {
  TSubjectData s = TwentyFiveMinutes(3);
  const TAnalysisSettings settings = Settings(s, 1500);
  // The settings still hold the two analysed zones, so the third zone adds no columns.
  s.BuildZoneRectangles(3, 10.0, 1, 10.0);  // a third zone after the analysis
  const TTextTable t = BuildLightDarkSummary(s, settings, TLightDarkUnit::Minutes);
  EXPECT_EQ(t.ColCount(), 9);
  EXPECT_EQ(t.Cell(8, 0), "Dark Entry Latency (Sec)");

  // A zone rebuilt without results keeps its heading and sum but no block cells.
  s.BuildZoneRectangles(1, 10.0, 1, 10.0);
  s.BuildZoneRectangles(2, 10.0, 1, 10.0);
  s.Zones[1].Name = "Light";
  const TTextTable rebuilt = BuildLightDarkSummary(s, settings, TLightDarkUnit::Minutes);
  EXPECT_EQ(RowCells(rebuilt, 1, 4), (Texts{"  5.00", "", "3", "", ""}));
  EXPECT_EQ(RowCells(rebuilt, 4, 4), (Texts{" 12.50", "  0.00", "5", "0", "3"}));
}

}  // namespace
