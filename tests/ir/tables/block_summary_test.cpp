// The complete and concise summaries and the block clock times.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "fixtures/IrAnalysis.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRLoader.h"
#include "ir/tables/BlockTimes.h"
#include "ir/tables/ResultTables.h"
#include "ir/tables/SummaryLayout.h"
#include "ir/tables/TableFixtures.h"

namespace {

// Block results with no printf rounding ties.
void SetBusyBlock(TBlockData& b) {
  // At 4 records per second in a 600-s block these give the overall row checked below: ActTime 250
  // s prints 4.17 min and 41.67 %, TravelDistance 12345 prints 1234.5 cm, TravelSpeed 137.2 prints
  // 13.72 cm/s, and Rear/Act is 100 of 1000 records, 10.00 %.
  b.ActiveRecords = 1000;
  b.ActTime = 250;
  b.MovedRecords = 800;
  b.MoveTime = 200;
  b.TravelDistance = 12345;
  b.TravelTime = 90;
  b.TravelSpeed = 137.2;
  b.FineMoveDistance = 2345;
  b.FineMoveTime = 40;
  b.RearRecords = 100;
  b.RearTime = 25;
  // The table shows RotationsPositive negated as L-Rotations (-2.0) and RotationsNegative negated
  // as R-Rotations (1.0), so Net-Rotations is -1.0.
  b.RotationsPositive = 2;
  b.RotationsNegative = -1;
}

// 30 minutes in 10-minute blocks over 3 x 3 zones.
TSubjectData ThreeBlocksNineZones() {
  // Three 600-s blocks at the default 4 records per second, so each full block's occupancy prints
  // as 10.00 min.
  TSubjectData s = HandResults(3, 9, 600);
  SetBusyBlock(s.Blocks[0]);
  // Rotation sums of zero are negated into negative zeros.
  s.Blocks[1].RotationsPositive = 0.0;
  // Both sums must still print as "   0.0" in the second overall row, never as a signed zero.
  s.Blocks[1].RotationsNegative = -0.0;
  // Zone 1's first block repeats the overall block, so its row can be compared with the overall
  // row cell for cell.
  SetBusyBlock(s.Zones[0].Blocks[0]);
  s.Zones[0].Blocks[0].InsideRecords = 1500;  // 375 s
  s.Zones[8].Blocks[2].InsideRecords = 12;    // 3 s
  return s;
}

TEST(CompleteSummary, OverallRowsCellByCell) {
  const TSubjectData s = ThreeBlocksNineZones();
  // Starting at 9 * 3600 makes the first block's clock read 09:00:00 and each later block read 10
  // minutes on.
  const TTextTable t = BuildCompleteSummary(s, Settings(s, 1800, 0, 9 * 3600));
  EXPECT_EQ(t.ColCount(), 22);
  EXPECT_EQ(RowCells(t, 0), (Texts{"Block",
                                   "Time",
                                   "Time",
                                   "Occupancy (min)",
                                   "Act Counts",
                                   "Act (min)",
                                   "Act (%)",
                                   "H-Move (counts)",
                                   "H-Move (min)",
                                   "H-Move (%)",
                                   "Travel (cm)",
                                   "Travel (min)",
                                   "Travel (cm/s)",
                                   "Fine Move (cm)",
                                   "Fine Move (min)",
                                   "Rear (counts)",
                                   "Rear time (min)",
                                   "Rear time (%)",
                                   "% of Rear/Act",
                                   "L-Rotations",
                                   "R-Rotations",
                                   "Net-Rotations"}));
  EXPECT_EQ(RowCells(t, 1),
            (Texts{"1",       "09:00:00", "00:00",   " 10.00",  "1000",    "   4.17", "  41.67", "  800.0",
                   "    3.3", "  33.33",  " 1234.5", "    1.5", "  13.72", "  234.5", "    0.7", "100",
                   "   0.42", "   4.17",  "  10.00", "  -2.0",  "   1.0",  "  -1.0"}));
  // With no active records the Rear/Act cell reads "No data" instead of dividing by zero.
  EXPECT_EQ(RowCells(t, 2),
            (Texts{"2",       "09:10:00", "00:10",   " 10.00",  "0",       "   0.00", "   0.00", "    0.0",
                   "    0.0", "   0.00",  "    0.0", "    0.0", "   0.00", "    0.0", "    0.0", "0",
                   "   0.00", "   0.00",  "No data", "   0.0",  "   0.0",  "   0.0"}));
  EXPECT_EQ(t.Cell(0, 3), "3");
  // The row after the last block is left blank to separate the overall rows from zone 1.
  EXPECT_EQ(RowCells(t, 4), Texts(22, ""));
}

TEST(CompleteSummary, ZoneSectionsFollowTheOverallRows) {
  const TSubjectData s = ThreeBlocksNineZones();
  const TTextTable t = BuildCompleteSummary(s, Settings(s, 1800));
  // Only 5 + 9 * 6 = 59 rows are filled; rows 59 to 79 stay empty.
  EXPECT_EQ(t.RowCount(), 80);  // (9 + 1) x (3 + 5)
  for (int z = 0; z < 9; ++z) {
    // The overall section takes rows 0 to 4, and each zone takes six rows: label, header, three
    // blocks and a blank, so zone 1 starts at row 5 and zone 9 at row 53.
    const int label = 5 + 6 * z;
    SCOPED_TRACE(z);
    EXPECT_EQ(ZoneLabelRow(z, 3), label);
    EXPECT_EQ(t.Cell(0, label), "Zone " + std::to_string(z + 1));
    EXPECT_EQ(t.Cell(1, label), "");
    EXPECT_EQ(t.Cell(2, label + 1), "Elapse");
    // Without a start second the clock column starts at 00:00:00.
    EXPECT_EQ(RowCells(t, label + 2, 0, 3), (Texts{"1", "00:00:00", "00:00"}));
    EXPECT_EQ(t.Cell(0, label + 4), "3");
    EXPECT_EQ(RowCells(t, label + 5), Texts(22, ""));  // the row between sections
  }
  // Zone headings differ in wording from the overall headings, for example "H-Move Counts" against
  // "H-Move (counts)".
  EXPECT_EQ(RowCells(t, 6, 0, 19),
            (Texts{"Block", "Time", "Elapse", "Occupancy (min)", "Act Counts", "Act (min)", "Act (%)", "H-Move Counts",
                   "H-Move (min)", "H-Move (%)", "Travel (cm)", "Travel (min)", "Travel (cm/s)", "Fine Move (cm)",
                   "Fine Move (min)", "Rear Counts", "Rear (min)", "Rear (%)", "% Rear/Act"}));
  EXPECT_EQ(RowCells(t, 6, 19), Texts(3, ""));
  // The cells of the overall row, but occupancy is the time spent in the
  // zone; percentages stay relative to the block, and zones have no rotation
  // columns.
  Texts zoneRow = RowCells(t, 1);
  // 1500 records at 4 per second is 375 s, which prints as 6.25 min.
  zoneRow[3] = "   6.25";
  zoneRow[19] = zoneRow[20] = zoneRow[21] = "";
  EXPECT_EQ(RowCells(t, 7), zoneRow);
  // Zone 1's second block has no active records, so its Rear/Act cell reads "No data".
  EXPECT_EQ(t.Cell(18, 8), "No data");
  // Row 57 is zone 9's label row 53 plus two rows of label and header, plus two earlier block
  // rows.
  EXPECT_EQ(t.Cell(3, 57), "   0.05");  // zone 9, block 3: 12 records = 0.05 min
}

TEST(ConciseSummary, OverallRowsAndZoneSections) {
  const TSubjectData s = ThreeBlocksNineZones();
  const TTextTable t = BuildConciseSummary(s, Settings(s, 1800, 0, 9 * 3600));
  EXPECT_EQ(t.ColCount(), 12);
  EXPECT_EQ(t.RowCount(), 80);
  EXPECT_EQ(RowCells(t, 0),
            (Texts{"Block", "Time", "Elapse", "Occupancy (min)", "Act Counts", "Act Time (min)", "Travel (cm)",
                   "Velocity (cm/s)", "Rear Counts", "L-Rotations", "R-Rotations", "Net Rotations"}));
  // The concise table pads rear counts to four characters (" 100"), unlike the complete table's
  // "100".
  EXPECT_EQ(RowCells(t, 1), (Texts{"1", "09:00:00", "00:00", " 10.00", "1000", "   4.17", " 1234.5", "  13.72", " 100",
                                   "  -2.0", "   1.0", "  -1.0"}));
  EXPECT_EQ(RowCells(t, 2, 8), (Texts{"   0", "   0.0", "   0.0", "   0.0"}));
  EXPECT_EQ(t.Cell(0, 5), "Zone 1");
  // The concise zone heading names column 1 "Real Time" and leaves the three rotation headings
  // blank.
  EXPECT_EQ(RowCells(t, 6), (Texts{"Block", "Real Time", "Elapse", "Occupancy (min)", "Act Counts", "Act (min)",
                                   "Travel (cm)", "Velocity (cm/s)", "Rear Counts", "", "", ""}));
  EXPECT_EQ(RowCells(t, 7),
            (Texts{"1", "09:00:00", "00:00", "   6.25", "1000", "   4.17", " 1234.5", "  13.72", " 100", "", "", ""}));
  EXPECT_EQ(t.Cell(0, 53), "Zone 9");
}

TEST(BlockSummary, ShowsOnlyTheZonesAndBlocksTheAnalysisProduced) {
  TSubjectData s = ThreeBlocksNineZones();
  // The settings are taken before the grid changes, so they describe the nine-zone analysis.
  const TAnalysisSettings settings = Settings(s, 1800);
  // The zone grid is made larger and then smaller again after the analysis:
  // three zones are new, and zones 5 to 9 were rebuilt without results.
  s.BuildZoneRectangles(4, 10.0, 3, 10.0);
  s.BuildZoneRectangles(2, 10.0, 2, 10.0);
  s.BuildZoneRectangles(3, 10.0, 3, 10.0);
  for (const auto& t : {BuildCompleteSummary(s, settings), BuildConciseSummary(s, settings)}) {
    EXPECT_EQ(t.RowCount(), 80);
    // Zone 4's label is at row 23, so its third block row is row 27.
    EXPECT_EQ(t.Cell(0, 27), "3");  // zone 4 block 3 kept its results
    EXPECT_EQ(t.Cell(0, 29), "Zone 5");
    EXPECT_EQ(t.Cell(0, 30), "Block");
    EXPECT_EQ(t.Cell(0, 31), "");  // no rows
  }
  // Twelve zones exist again, but the table still stops at the nine that were analysed.
  s.BuildZoneRectangles(4, 10.0, 3, 10.0);
  const TTextTable wider = BuildCompleteSummary(s, settings);
  EXPECT_EQ(wider.RowCount(), 80);
  EXPECT_EQ(wider.Cell(0, 59), "");  // no tenth zone
}

TEST(BlockSummary, EveryChartCellOfARealAnalysisIsANumber) {
  TIrTestFolder folder;
  TIraFixture f;
  f.Records = SimulatedAnimal(3000, 7);
  const std::string path = folder.Path("animal.ira");
  f.Write(path);
  TSubjectData s;
  s.StartX = 105;
  s.StartY = 65;
  ASSERT_TRUE(OpenIRRecording(s, path, kMouseBeamGeometry).Ok());
  AnalyzeMouseCage(s, 300, 750, 3, 3, false);
  const TAnalysisSettings settings = Settings(s, 750);
  // The analysis of 750 s must have produced three blocks for the row arithmetic below to hold.
  ASSERT_EQ(s.BlockCount, 3);
  const TTextTable t = BuildCompleteSummary(s, settings);
  int active = 0;
  for (int section = 0; section <= 9; ++section)
    for (int b = 0; b < 3; ++b) {
      // Section 0 is the overall block rows 1 to 3; section z + 1 gives rows 6z + 7 to 6z + 9, the
      // block rows of zone z + 1.
      const int row = section * 6 + 1 + b;
      // Column 18 is left out because it can read "No data"; the rotation columns are left out as
      // well.
      for (int col : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17})
        EXPECT_NO_THROW(t.Number(col, row)) << col << ", " << row;
      // Only zone sections are summed, so the total can be compared with the three overall rows.
      if (section > 0) active += TextToInt(t.Cell(4, row));
    }
  // Every active record of the window is counted in one zone.
  EXPECT_EQ(active, TextToInt(t.Cell(4, 1)) + TextToInt(t.Cell(4, 2)) + TextToInt(t.Cell(4, 3)));
  // This keeps the equality above from holding only because both sides are zero.
  EXPECT_GT(active, 0);
}

TEST(BlockTimes, ClockTextsWrapPastMidnightInWholeSeconds) {
  // The expected clock is (start + delay + block * length) mod 86400: 23:50:00 plus 600 s is 86400
  // s, which reads 00:00:00, and 12345 blocks of 7 s is 86415 s, which reads 00:00:15.
  struct Case {
    int32_t start;
    int64_t delay;
    int32_t length;
    int64_t block;
    const char* clock;
  } cases[] = {
      {23 * 3600 + 50 * 60, 600, 600, 0, "00:00:00"},
      {23 * 3600 + 50 * 60, 600, 600, 1, "00:10:00"},
      {23 * 3600 + 50 * 60, 0, 600, 0, "23:50:00"},
      {9 * 3600, 0, 3600, 24, "09:00:00"},                    // a day later
      {9 * 3600 + 59, 7 * 86400 + 1, 1, 604799, "09:00:59"},  // a week of 1-second blocks after a week's delay
      {0, 0, 7, 12345, "00:00:15"},                           // 86415 s
      {86399, 0, 1, 1, "00:00:00"},
  };
  for (const auto& c : cases) {
    TAnalysisSettings settings;
    settings.StartSecondOfDay = c.start;
    settings.DelaySeconds = c.delay;
    settings.BlockLength = c.length;
    // The fifth case sums to 32459 + 14 * 86400 s, which must read 09:00:59 without overflowing
    // the 32-bit fields.
    EXPECT_EQ(BlockClockText(settings, c.block), c.clock) << c.start << " " << c.block;
  }
}

TEST(BlockTimes, TimeRangeEntriesNameEachBlockByItsClockTime) {
  TAnalysisSettings settings;
  settings.StartSecondOfDay = 10 * 3600 + 10 * 60;
  settings.BlockLength = 600;
  // Entry 0 covers all blocks, and entry k is block k - 1's clock time, so 10:10:00 plus 600-s
  // steps.
  EXPECT_EQ(TimeRangeEntries(settings, 3),
            (Texts{"All time blocks", "Block1. 10:10:00", "Block2. 10:20:00", "Block3. 10:30:00"}));
  EXPECT_EQ(TimeRangeEntries(settings, 0), Texts{"All time blocks"});
  // Many blocks: one entry each, the clock wrapping every day.
  settings.BlockLength = 60;
  const Texts many = TimeRangeEntries(settings, 10080);
  ASSERT_EQ(many.size(), 10081u);
  // Block index 1440 is 1440 * 60 s = 86400 s after the start, so the clock reads 10:10:00 again.
  EXPECT_EQ(many[1440 + 1], "Block1441. 10:10:00");
  // The 10080th block begins 604740 s in, 60 s short of seven days, so it reads 10:09:00.
  EXPECT_EQ(many.back(), "Block10080. 10:09:00");
}

}  // namespace
