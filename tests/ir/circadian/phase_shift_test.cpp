// The phase line's results as the grid shows them, in the single-precision
// arithmetic of the window and with the seconds truncated toward zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ir/circadian/CircadianBinning.h"
#include "ir/circadian/PhaseShift.h"

namespace {

std::vector<std::string> Column(const TTextTable& t, int col, int first, int last) {
  std::vector<std::string> cells;
  for (int row = first; row <= last; ++row) cells.push_back(t.Cell(col, row));
  return cells;
}

}  // namespace

TEST(PhaseShift, LinesGiveTheirShiftAndPeriod) {
  // Expected texts computed with float32 rounding after every operation.
  struct TCase {
    TPhaseLine line;
    std::vector<std::string> values;  // grid rows 1 to 8, column 1
  } const cases[] = {
      // Onsets an hour later over ten rows: a period a little over 24 h.
      {{8.0f, 9.0f, 1, 11},
       {"1", "11", "   10.04", "   60.00", "    5.98", "  24.100", " 0 hour  5 min 58 Sec", "24 hour  5 min 58 Sec"}},
      // The same line drawn from its lower end up.
      {{9.0f, 8.0f, 11, 1},
       {"1", "11", "   10.04", "   60.00", "    5.98", "  24.100", " 0 hour  5 min 58 Sec", "24 hour  5 min 58 Sec"}},
      // Onsets earlier each day, as in constant dark: a negative shift.
      {{12.0f, 10.5f, 1, 5},
       {"1", "5", "    3.94", "  -90.00", "  -22.86", "  23.619", "-( 0 hour 22 min 51 Sec)", "23 hour 37 min  9 Sec"}},
      {{19.5f, 20.25f, 6, 3},
       {"3", "6", "    2.97", "  -45.00", "  -15.16", "  23.747", "-( 0 hour 15 min  9 Sec)", "23 hour 44 min 51 Sec"}},
  };
  TCircadianData data;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.values[7]);
    TPhaseShift shift;
    ASSERT_TRUE(ComputePhaseShift(c.line, shift));
    const TTextTable t = CircadianResults(shift, true, data);
    EXPECT_EQ(Column(t, 0, 0, 8), (std::vector<std::string>{"Free Run", "Start Day", "End Day", "Free Run Days",
                                                            "Total Shift (min)", "Phase shift (min)/day",
                                                            "Circadian period (h)", "Phase shift/day",
                                                            "Circadian period"}));
    EXPECT_EQ(t.Cell(1, 0), "Constant Dark");
    EXPECT_EQ(Column(t, 1, 1, 8), c.values);
  }
}

TEST(PhaseShift, LinesWithinAMinuteOfNoDaysFailAndKeepThePreviousResult) {
  const TPhaseLine lines[] = {
      {10.0f, 10.0f, 2, 2},   // a click without a move
      {10.0f, 10.01f, 2, 2},  // 0.6 min
      {0.0f, 24.0f, 3, 2},    // a whole day back along the row above: no days at all
  };
  for (const TPhaseLine& line : lines) {
    TPhaseShift shift;
    shift.TotalShift = 7.0f;
    EXPECT_FALSE(ComputePhaseShift(line, shift));
    EXPECT_EQ(shift.TotalShift, 7.0f);
  }
}

TEST(PhaseShift, ResultsListTheDaysOfTheDataAfterTheShift) {
  TCircadianData data;
  TCircadianSource source;
  source.RecordingSeconds = 2 * 86400;
  source.StartHour = 6;
  source.OnsetHour = 6;
  PrepareCircadianData(data, source);
  data.DataBlocks[0].ActivityCount = 4100;
  data.DataBlocks[1].ActivityCount = 3900;
  TPhaseShift shift;
  ASSERT_TRUE(ComputePhaseShift({8.0f, 9.0f, 1, 2}, shift));
  const TTextTable t = CircadianResults(shift, false, data);
  EXPECT_EQ(t.Cell(1, 0), "Constant Light");
  EXPECT_EQ(t.RowCount(), 2 + 13);
  EXPECT_EQ(Column(t, 0, 9, 14), (std::vector<std::string>{"", "Days", "Day 1: ", "Day 2: ", "Note on Day1 & Day 2", ""}));
  EXPECT_EQ(Column(t, 1, 9, 14), (std::vector<std::string>{"", "Activity Counts", "4100", "3900", "May less than 24 hrs", ""}));
}

TEST(PhaseShift, ResultsBeforeAnyBinningListNoDays) {
  TPhaseShift shift;
  ASSERT_TRUE(ComputePhaseShift({8.0f, 9.0f, 1, 2}, shift));
  const TTextTable t = CircadianResults(shift, true, TCircadianData{});
  EXPECT_EQ(t.RowCount(), 13);
  EXPECT_EQ(t.Cell(0, 11), "Note on Day1 & Day 0");
}
