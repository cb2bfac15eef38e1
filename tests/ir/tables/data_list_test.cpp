// The raw data list: the recording's first positions at 4 records per second.
#include <gtest/gtest.h>

#include "ir/tables/ResultTables.h"
#include "ir/tables/TableFixtures.h"

namespace {

TSubjectData Track(int records, int32_t rate = 4) {
  TSubjectData s;
  s.RecordRate = rate;
  s.RecordCount = records;
  s.Points.resize(size_t(records));
  for (int i = 0; i < records; ++i) s.Points[size_t(i)].SetPosition(10 + 3.0 * i, 20 + 4.0 * i);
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
    EXPECT_EQ(RowCells(t, 2400, 0, 5), (Texts{"2400", "10", "600.00", "7207.00", "9616.00"}));
    EXPECT_EQ(t.Cell(0, 2401), "");
  }
  EXPECT_EQ(BuildDataList(Track(3000), 11).Cell(0, 10), "10");
  EXPECT_EQ(BuildDataList(Track(3), 1).RowCount(), 1);
}

TEST(DataList, StepsBackwardsAndStillPoints) {
  TSubjectData s = Track(3);
  s.Points[1].SetPosition(10.001, 20);
  s.Points[2] = s.Points[1];  // still
  const TTextTable t = BuildDataList(s, 2401);
  EXPECT_EQ(RowCells(t, 2, 5), (Texts{"  0.00", "  0.00", "  0.00"}));
  s.Points[2].SetPosition(9.999, 20);  // a step that prints as a negative zero
  EXPECT_EQ(RowCells(BuildDataList(s, 2401), 3, 5), (Texts{"  0.00", "  0.00", "  0.00"}));
  s.Points[2].SetPosition(7, 16);
  EXPECT_EQ(RowCells(BuildDataList(s, 2401), 3, 5), (Texts{" -3.00", " -4.00", "  5.00"}));
}

}  // namespace
