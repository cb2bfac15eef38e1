// The raw data list: the recording's first positions at 4 records per second.
#include <gtest/gtest.h>

#include "ir/tables/ResultTables.h"
#include "ir/TrackPositions.h"
#include "ir/tables/TableFixtures.h"

namespace {

// A track that steps (3, 4) mm a record and starts over every 200 records.
TSubjectData Track(int records, int32_t rate = 4) {
  TSubjectData s;
  s.RecordRate = rate;
  s.RecordCount = records;
  std::vector<T2DPoint> mm;
  for (int i = 0; i < records; ++i) mm.push_back({10 + 3.0 * (i % 200), 20 + 4.0 * (i % 200)});
  PlaceTrack(s, mm);
  s.SetAnalysisWindow(records / 2, records);  // the list ignores the window
  return s;
}

TEST(DataList, FirstPointsWithStepsFromTheSecondOn) {
  const TTextTable t = BuildDataList(Track(5), 2401);
  EXPECT_EQ(t.ColCount(), 8);
  EXPECT_EQ(t.RowCount(), 2401);
  EXPECT_EQ(RowCells(t, 0),
            (Texts{"Point", "Minute", "Second", "X (mm)", "Y (mm)", "dX (mm)", "dY (mm)", "Distance (mm)"}));
  EXPECT_EQ(RowCells(t, 1), (Texts{"1", "1", "  0.25", " 10.00", " 20.00", "", "", ""}));
  EXPECT_EQ(RowCells(t, 2), (Texts{"2", "1", "  0.50", " 13.00", " 24.00", "  3.00", "  4.00", "  5.00"}));
  EXPECT_EQ(t.Cell(0, 5), "5");
  EXPECT_EQ(RowCells(t, 6), Texts(8, ""));
}

TEST(DataList, HoldsAtMostOneRowLessThanTheGrid) {
  for (int32_t rate : {4, 10}) {
    const TTextTable t = BuildDataList(Track(3000, rate), 2401);
    EXPECT_EQ(RowCells(t, 240, 0, 3), (Texts{"240", "1", " 60.00"}));
    EXPECT_EQ(RowCells(t, 241, 0, 3), (Texts{"241", "2", " 60.25"}));  // 240 records a minute at any rate
    EXPECT_EQ(RowCells(t, 2400, 0, 5), (Texts{"2400", "10", "600.00", "607.00", "816.00"}));
    EXPECT_EQ(RowCells(t, 2401 - 200, 5), (Texts{"-597.00", "-796.00", "995.00"}));  // the track starts over
    EXPECT_EQ(t.Cell(0, 2401), "");
  }
  EXPECT_EQ(BuildDataList(Track(3000), 11).Cell(0, 10), "10");
  EXPECT_EQ(BuildDataList(Track(3), 1).RowCount(), 1);
}

TEST(DataList, StepsBackwardsAndStillPoints) {
  TSubjectData s = Track(3);
  PlaceTrack(s, {{10, 20}, {10.001, 20}, {10.001, 20}});  // still at the third
  const TTextTable t = BuildDataList(s, 2401);
  EXPECT_EQ(RowCells(t, 2, 5), (Texts{"  0.00", "  0.00", "  0.00"}));
  EXPECT_EQ(RowCells(t, 3, 5), (Texts{"  0.00", "  0.00", "  0.00"}));
  PlaceTrack(s, {{10, 20}, {10.001, 20}, {9.999, 20}});  // a step that prints as a negative zero
  EXPECT_EQ(RowCells(BuildDataList(s, 2401), 3, 5), (Texts{"  0.00", "  0.00", "  0.00"}));
  PlaceTrack(s, {{10, 20}, {10.001, 20}, {7, 16}});
  EXPECT_EQ(RowCells(BuildDataList(s, 2401), 3, 5), (Texts{" -3.00", " -4.00", "  5.00"}));
}

}  // namespace
