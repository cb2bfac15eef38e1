// The freezing window's table: its layouts, the stage lengths read back from
// it, the results written into it, and the chart data.
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "ir/FreezMarks.h"
#include "ir/charts/FreezChartData.h"
#include "ir/tables/FreezTable.h"
#include "ir/tables/TableFixtures.h"

namespace {

// Collects every row's first cell, so a layout's row labels can be compared in one assertion.
Texts Column0(const TTextTable& t) {
  Texts cells;
  for (int r = 0; r < t.RowCount(); ++r) cells.push_back(t.Cell(0, r));
  return cells;
}

// Inclusive at both ends; from greater than to gives an empty list.
Texts Numbers(int from, int to) {
  Texts numbers;
  for (int n = from; n <= to; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// Concatenates the parts in the order given.
Texts Join(std::initializer_list<Texts> parts) {
  Texts all;
  for (const Texts& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The three-stage table with the lengths typed by the user.
TTextTable ThreeStages(const Texts& lengths) {
  // The three stage lengths go into column 1 of rows 1 to 3, where ReadFreezStages reads them.
  TTextTable t = FreezTableLayout(3600, 0).Table;
  for (int k = 0; k < 3; ++k) t.SetCell(1, k + 1, lengths[size_t(k)]);
  return t;
}

// Bouts of 18 s across the second minute's end, 15 s across the fifth, 20 s
// in the sixth, a 7-s run (no bout) and 49 s up to the end of 900 s.
TFreez NineHundredSeconds() {
  // The still runs are record ranges at 4 per second: 411 to 483 covers 102.75 s to 120.75 s, that
  // is 17.25 s in minute 2 and 0.75 s in minute 3.
  TFreez f = FreezWithStillRuns(3600, {{411, 483}, {1160, 1220}, {1300, 1380}, {2500, 2530}, {3400, 3600}}, 10,
                                {300, 300, 300});
  // Results exist only after Compute, which every table and chart test below reads from.
  f.Compute();
  return f;
}

}  // namespace

TEST(FreezTable, LayoutsByRecordingLength) {
  const TFreezLayout three = FreezTableLayout(3600, 0);
  // 3600 records at 4 per second is 900 s, which gives the three-stage layout of 15 minute rows.
  EXPECT_EQ(three.Length, 900);
  EXPECT_EQ(three.DataLengthText, "Data Length: 900 Sec");
  EXPECT_EQ(three.MinuteAxisMinimum, 0.8);
  EXPECT_EQ(three.MinuteAxisMaximum, 15.2);
  EXPECT_EQ(three.Table.ColCount(), 5);
  // The 25 rows are: heading, three stages, Sum, a blank row, the minute heading, 15 minutes, and
  // three rows below them.
  EXPECT_EQ(three.Table.RowCount(), 25);
  EXPECT_EQ(RowCells(three.Table, 0),
            (Texts{"Stage", "Length (sec)", "Freezing (sec)", "Freezing (%)", "Freezing (n)"}));
  EXPECT_EQ(RowCells(three.Table, 1, 0, 2), (Texts{"Pre-Shock", "300"}));
  EXPECT_EQ(RowCells(three.Table, 4, 0, 2), (Texts{"Sum", "900"}));
  EXPECT_EQ(RowCells(three.Table, 6), (Texts{"Minute", "Freezing (sec)", "Freezing (%)", "Sum (sec)", "Sum (%)"}));
  EXPECT_EQ(Column0(three.Table),
            Join({{"Stage", "Pre-Shock", "Tone-Shock", "After Shock", "Sum", "", "Minute"}, Numbers(1, 15),
                  Texts(3, "")}));

  // 899 s: the contextual table of 300 s.
  const TFreezLayout contextual = FreezTableLayout(3596, 900);
  EXPECT_EQ(contextual.Length, 300);
  EXPECT_EQ(contextual.DataLengthText, "Data Length: 899 Sec");
  EXPECT_EQ(contextual.MinuteAxisMinimum, 0.9);
  EXPECT_EQ(contextual.MinuteAxisMaximum, 5.1);
  EXPECT_EQ(RowCells(contextual.Table, 1), (Texts{"Contextual", "300", "", "", ""}));
  // The contextual column still fills 25 rows: five stage rows, five minutes and 15 blanks.
  EXPECT_EQ(Column0(contextual.Table),
            Join({{"Stage", "Contextual", "", "", "Minute"}, Numbers(1, 5), Texts(15, "")}));

  // 250 s keeps the layout before it; the three stages when there was none.
  EXPECT_EQ(FreezTableLayout(1000, 300).Length, 300);
  EXPECT_EQ(FreezTableLayout(1000, 900).Length, 900);
  EXPECT_EQ(FreezTableLayout(1000, 0).Length, 900);
  EXPECT_EQ(FreezTableLayout(1000, 0).DataLengthText, "Data Length: 250 Sec");
}

TEST(FreezTable, StageLengthsReadBackOrRefused) {
  const struct {
    const char* what;
    TTextTable table;
    int32_t layout;
    int64_t analysed;
    std::vector<int32_t> lengths;
    std::string error;
  } cases[] = {
      {"as set up", ThreeStages({"300", "300", "300"}), 900, 3600, {300, 300, 300}, ""},
      {"edited, with a leading blank", ThreeStages({"120", " 60", "120"}), 900, 3600, {120, 60, 120}, ""},
      // Three short stages that add up to 300 s stay three stages.
      {"three stages of 100 s", ThreeStages({"100", "100", "100"}), 900, 1200, {100, 100, 100}, ""},
      {"contextual", FreezTableLayout(1200, 0).Table, 300, 1200, {300}, ""},
      {"a stage of 0 s", ThreeStages({"300", "0", "300"}), 900, 3600, {}, "Stage length must be greater than 0 second"},
      {"a negative stage", ThreeStages({"-5", "300", "300"}), 900, 3600, {},
       "Stage length must be greater than 0 second"},
      {"more than 900 s", ThreeStages({"300", "360", "300"}), 900, 4000, {},
       "The stages add up to 960 s; at most 900 s can be analysed."},
      {"longer than the analysis", ThreeStages({"300", "300", "300"}), 900, 3599, {},
       "The stages add up to 900 s, longer than the 899 s analysed."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TFreezStages stages = ReadFreezStages(c.table, c.layout, c.analysed);
    EXPECT_EQ(stages.Error, c.error);
    // A refused table leaves the lengths unchecked.
    if (!c.error.empty()) continue;
    EXPECT_EQ(stages.StageCount, int(c.lengths.size()));
    int32_t total = 0;
    for (size_t k = 0; k < c.lengths.size(); ++k) {
      EXPECT_EQ(stages.Lengths[k], c.lengths[k]);
      total += c.lengths[k];
    }
    EXPECT_EQ(stages.Total, total);
  }
  try {
    // Text that is not an integer throws EConvertError instead of filling the Error field.
    ReadFreezStages(ThreeStages({"300", "5 min", "300"}), 900, 3600);
    FAIL() << "no conversion error";
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'5 min' is not a valid integer value");
  }
}

TEST(FreezTable, StagesIntoTheDetector) {
  TFreez f;
  // 300 s of stages gives 1200 records at 4 per second and five minutes.
  ApplyFreezStages(f, ReadFreezStages(ThreeStages({"120", "60", "120"}), 900, 3600), 7);
  EXPECT_EQ(f.Threshold, 7);
  EXPECT_EQ(f.StageCount, 3);
  EXPECT_EQ(f.Stages[1].Length, 60);
  EXPECT_EQ(f.Total.Length, 300);
  EXPECT_EQ(f.DataLength, 300);
  EXPECT_EQ(f.RecordCount, 1200);
  EXPECT_EQ(f.MinuteCount, 5);
}

TEST(FreezTable, ThreeStageResults) {
  TTextTable t = FreezTableLayout(3600, 0).Table;
  WriteFreezResults(t, NineHundredSeconds());
  // The 1160 to 1220 run crosses 300 s, so 10 s count in Pre-Shock (18 + 10 = 28 s, 9.33 % of 300
  // s) and 5 s in Tone-Shock; the run is counted as a bout in both stages.
  EXPECT_EQ(RowCells(t, 1), (Texts{"Pre-Shock", "300", "  28.00", "   9.33", "1"}));
  EXPECT_EQ(RowCells(t, 2), (Texts{"Tone-Shock", "300", "  25.00", "   8.33", "2"}));
  EXPECT_EQ(RowCells(t, 3), (Texts{"After Shock", "300", "  49.00", "  16.33", "1"}));
  EXPECT_EQ(RowCells(t, 4), (Texts{"Sum", "900", " 102.00", "  11.33", "4"}));
  EXPECT_EQ(RowCells(t, 7), (Texts{"1", "   0.00", "   0.00", "   0.00", "   0.00"}));
  // 17.25 s in 120 s is 14.375 %: single precision prints it as 14.38.
  EXPECT_EQ(RowCells(t, 8), (Texts{"2", "  17.25", "  28.75", "  17.25", "  14.38"}));
  EXPECT_EQ(RowCells(t, 9), (Texts{"3", "   0.75", "   1.25", "  18.00", "  10.00"}));
  // No freezing in the fourth minute: it carries the sum of the three before.
  EXPECT_EQ(RowCells(t, 10), (Texts{"4", "   0.00", "   0.00", "  18.00", "   7.50"}));
  // Minute 5 holds the first 10 s of the run that crosses 300 s; the running sum is 28 s of 300 s,
  // 9.33 %.
  EXPECT_EQ(RowCells(t, 11), (Texts{"5", "  10.00", "  16.67", "  28.00", "   9.33"}));
  // 5 + 20 s in minute 6 gives 53 s of 360 s, 14.72 %.
  EXPECT_EQ(RowCells(t, 12), (Texts{"6", "  25.00", "  41.67", "  53.00", "  14.72"}));
  EXPECT_EQ(RowCells(t, 21), (Texts{"15", "  49.00", "  81.67", " 102.00", "  11.33"}));
  EXPECT_EQ(RowCells(t, 22), (Texts{"Freezing (n)", "4", "", "", ""}));
  // The mean is the 102 s of freezing over the four bouts, 25.50 s.
  EXPECT_EQ(RowCells(t, 23), (Texts{"Mean (Sec)", "  25.50", "", "", ""}));
  EXPECT_EQ(RowCells(t, 24), Texts(5, ""));
}

// Shorter stages after a full computation: no cell of the earlier minute
// rows, bout count or mean survives.
TEST(FreezTable, FewerMinutesLeaveNothingOfTheEarlierResults) {
  TTextTable t = FreezTableLayout(3600, 0).Table;
  WriteFreezResults(t, NineHundredSeconds());
  // Stages of 100 s keep only the first run, 18 s in 300 s, which is 6 %.
  TFreez shorter = FreezWithStillRuns(3600, {{411, 483}}, 10, {100, 100, 100});
  shorter.Compute();
  t.SetCell(1, 1, "100");
  WriteFreezResults(t, shorter);
  EXPECT_EQ(RowCells(t, 4), (Texts{"Sum", "300", "  18.00", "   6.00", "1"}));
  // With five minute rows, the bout count and mean move up to rows 12 and 13, and rows 14 to 24
  // must be cleared.
  EXPECT_EQ(RowCells(t, 11), (Texts{"5", "   0.00", "   0.00", "  18.00", "   6.00"}));
  EXPECT_EQ(RowCells(t, 12), (Texts{"Freezing (n)", "1", "", "", ""}));
  EXPECT_EQ(RowCells(t, 13), (Texts{"Mean (Sec)", "  18.00", "", "", ""}));
  for (int r = 14; r < 25; ++r) EXPECT_EQ(RowCells(t, r), Texts(5, "")) << "row " << r;
}

TEST(FreezChartData, MinutePointsAndStageBars) {
  const TFreez f = NineHundredSeconds();
  const TTextTable t = FreezTableLayout(3600, 0).Table;

  const std::vector<TFreezPoint> minutes = MinuteFreezingData(f);
  ASSERT_EQ(minutes.size(), 15u);
  EXPECT_EQ(minutes[0], (TFreezPoint{1, 0, ""}));
  // Minute 2's point is its 17.25 s as a percentage of 60 s.
  EXPECT_NEAR(minutes[1].Y, 28.75, 1e-4);
  EXPECT_EQ(minutes[14].X, 15);
  EXPECT_NEAR(minutes[14].Y, 81.6667, 1e-4);

  // The percent bars equal the two-decimal stage cells, for example 28 of 300 s as 9.33.
  const TStageFreezing percent = StageFreezingData(f, t, true);
  EXPECT_EQ(percent.Bars, (std::vector<TFreezPoint>{{1, 9.33, "Pre-Shock"}, {2, 8.33, "Tone-Shock"},
                                                    {3, 16.33, "After Shock"}}));
  EXPECT_EQ(percent.Axis, (TValueAxis{"Freezing Time (%)", 100, 10}));

  const TStageFreezing number = StageFreezingData(f, t, false);
  EXPECT_EQ(number.Bars, (std::vector<TFreezPoint>{{1, 1, "Pre-Shock"}, {2, 2, "Tone-Shock"}, {3, 1, "After Shock"}}));
  EXPECT_EQ(number.Axis, (TValueAxis{"Freezing Number", 10, 1}));
}
