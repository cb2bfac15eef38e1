/*
 * Tests the text tables built from a finished run (the locomotion and light-dark summaries and
 * lists) and the chart data drawn from it: the per-group lines of block means and the axes that
 * fit them. ComputedRun sets the group, subject, block, zone and value counts, fills every value
 * of the s-th subject in a group with s + 1, then calls ComputeStatistics, so each mean and
 * standard error in the tables can be worked out by hand. The tables are read with Cell(column,
 * row) and show numbers as right-aligned text with two decimals.
 */
#include "group/charts/GroupChartData.h"
#include "group/tables/GroupTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A computed run of groups with the given subject counts, blocks of 60
// minutes over blocks hours, and zones zones. Every subject value is the
// subject's number within its group plus one, so group means are known.
TDataType ComputedRun(std::vector<int> subjects, int blocks, int zones, int values) {
  TDataType run;
  // The group count comes first, because each SetSubjectCount indexes a group that must already
  // exist.
  run.SetGroupCount(int32_t(subjects.size()));
  for (size_t g = 0; g < subjects.size(); ++g) {
    run.SetSubjectCount(int32_t(g), subjects[g]);
    run.Groups[g].Treatment = "T" + std::to_string(g + 1);
  }
  // The block, zone and value counts are set before the fill loops, which write into whichever
  // Blocks, Zones and Values vectors these setters leave on each subject.
  run.SetBlockCount(blocks);
  run.SetBlockMinutes(60);
  run.SetAnalysisSeconds(int64_t(blocks) * 3600);
  run.SetZoneCount(zones);
  run.SetValueCount(values);
  for (TGroup& g : run.Groups)
    for (size_t s = 0; s < g.Subjects.size(); ++s) {
      TSubjects& subject = g.Subjects[s];
      subject.SubjectNo = int32_t(s + 1);
      subject.FileName = g.Treatment + "-" + std::to_string(s + 1) + ".ira";
      // Subjects 1 and 2 of a group give values 1 and 2: a mean of 1.5 and a standard error of
      // 0.707 / √2 = 0.5; a lone subject gives an SE of 0.
      const double x = double(s + 1);
      for (TBlocks& b : subject.Blocks) std::fill(b.Values.begin(), b.Values.end(), x);
      for (TRegions& z : subject.Zones) {
        std::fill(z.Values.begin(), z.Values.end(), x);
        for (TBlocks& b : z.Blocks) std::fill(b.Values.begin(), b.Values.end(), x);
      }
    }
  // Statistics are computed after the fill, so the group means reflect the values above; a later
  // change to a Mean leaves its SE as it was.
  run.ComputeStatistics();
  return run;
}

// Cell takes the column first, so this reads columns 0 to cols − 1 of one row.
std::vector<std::string> RowOf(const TTextTable& t, int row, int cols) {
  std::vector<std::string> cells;
  for (int c = 0; c < cols; ++c) cells.push_back(t.Cell(c, row));
  return cells;
}

}  // namespace

TEST(GroupTables, LocomotionSummaryOfTwoGroups) {
  const TTextTable t = LocomotionSummary(ComputedRun({2, 1}, 3, 2, 8));
  EXPECT_EQ(RowOf(t, 0, 6), (std::vector<std::string>{"Time", "Elapse", "Treatment", "Zone", "Act Counts", ""}));
  // The eight values take Mean and SE pairs from column 4, so the last pair, Net Turns, sits at
  // columns 18 and 19.
  EXPECT_EQ(t.Cell(18, 0), "Net Turns");
  EXPECT_EQ(RowOf(t, 1, 6), (std::vector<std::string>{"Block", "Time", "", "", "Mean", "SE"}));
  EXPECT_EQ(t.Cell(19, 1), "SE");
  // Subjects 1 and 2: mean 1.5, standard error 0.5.
  EXPECT_EQ(RowOf(t, 2, 7), (std::vector<std::string>{"1", "00:00--01:00", "T1", "All", "   1.50", "   0.50", "   1.50"}));
  EXPECT_EQ(RowOf(t, 4, 2), (std::vector<std::string>{"3", "02:00--03:00"}));
  EXPECT_EQ(t.Cell(19, 4), "   0.50");
  // Row 5 is an empty separator after T1's three block rows, 2 to 4.
  EXPECT_EQ(RowOf(t, 5, 5), std::vector<std::string>(5, ""));
  EXPECT_EQ(t.Cell(0, 6), "Time");
  // T2 has one subject, so its SE is 0.
  EXPECT_EQ(RowOf(t, 8, 6), (std::vector<std::string>{"1", "00:00--01:00", "T2", "All", "   1.00", "   0.00"}));
  EXPECT_EQ(t.Cell(0, 11), "");
  // The zone section: five values, one row per block and zone.
  EXPECT_EQ(t.Cell(12, 12), "Rear Time (min)");
  EXPECT_EQ(t.Cell(14, 12), "");
  // The zone column counts from 1, and the zones vary fastest: row 14 is block 1 zone 1, row 15
  // block 1 zone 2, row 16 block 2 zone 1.
  EXPECT_EQ(RowOf(t, 15, 5), (std::vector<std::string>{"1", "00:00--01:00", "T1", "2", "   1.50"}));
  EXPECT_EQ(RowOf(t, 16, 4), (std::vector<std::string>{"2", "01:00--02:00", "T1", "1"}));
  EXPECT_EQ(t.Cell(14, 15), "");
  EXPECT_EQ(t.Cell(0, 20), "");
  EXPECT_EQ(t.Cell(0, 21), "Time");  // 2 headings + 6 rows + 1 empty after row 12
}

TEST(GroupTables, LightDarkSummaryOfFourGroups) {
  TDataType run = ComputedRun({2, 1, 1, 3}, 2, 2, 11);
  // Only the mean is overwritten, so the Latency column shows 12.25 next to an SE that is still
  // 0.5.
  run.Groups[0].Mean.Zones[0].Values[10] = 12.25;
  // The light time, 3, goes to the Light-Time column, while Dark-Time keeps zone 0's 1.5.
  run.Groups[0].Mean.Zones[1].Values[8] = 3;  // the light zone's time
  const TTextTable t = LightDarkSummary(run);
  EXPECT_EQ(RowOf(t, 0, 12), (std::vector<std::string>{"Time", "Elapse", "Treatment", "Dark-Time", "", "Light-Time",
                                                       "", "Dark-Entries", "", "Light-Entries", "", "Latency"}));
  EXPECT_EQ(RowOf(t, 1, 13), (std::vector<std::string>{"Block", "Time", "", "Mean", "SE", "Mean", "SE", "Mean", "SE",
                                                       "Mean", "SE", "Mean", "SE"}));
  // The first table has one whole-period row per group covering 00:00--02:00, so T1 to T4 fill
  // rows 2 to 5.
  EXPECT_EQ(RowOf(t, 2, 13), (std::vector<std::string>{"All Blocks", "00:00--02:00", "T1", "   1.50", "   0.50",
                                                       "   3.00", "   0.50", "   1.50", "   0.50", "   1.50", "   0.50",
                                                       "  12.25", "   0.50"}));
  EXPECT_EQ(t.Cell(2, 5), "T4");
  EXPECT_EQ(t.Cell(0, 6), "");
  EXPECT_EQ(t.Cell(0, 7), "Time");
  EXPECT_EQ(RowOf(t, 9, 4), (std::vector<std::string>{"1", "00:00--01:00", "T1", "   1.50"}));
  // The per-block rows leave column 11, where the whole-period table has its latency, empty.
  EXPECT_EQ(t.Cell(11, 9), "");
  EXPECT_EQ(t.Cell(0, 12), "Time");  // the second group's table
}

TEST(GroupTables, LocomotionListHasARowPerSubjectAndBlock) {
  const TTextTable t = LocomotionList(ComputedRun({3, 2}, 24, 9, 8));
  EXPECT_EQ(RowOf(t, 0, 14),
            (std::vector<std::string>{"Row", "Subject", "File", "Treatment", "Block", "Time", "Act Counts", "Act Time",
                                      "Move (cm)", "Speed (cm/s)", "Rear Time (min)", "Left Turns", "Right Turns",
                                      "Net Turns"}));
  // 3 + 2 subjects × 24 blocks is 120 rows, plus the heading.
  EXPECT_EQ(t.RowCount(), 121);
  EXPECT_EQ(RowOf(t, 120, 7), (std::vector<std::string>{"120", "2", "T2-2.ira", "T2", "24", "23:00--24:00", "   2.00"}));
  // T1's first subject fills rows 1 to 24, so row 25 is its second subject's first block.
  EXPECT_EQ(RowOf(t, 25, 5), (std::vector<std::string>{"25", "2", "T1-2.ira", "T1", "1"}));
}

TEST(GroupTables, LightDarkListInBothStyles) {
  const TDataType run = ComputedRun({2, 1}, 2, 2, 11);
  const TTextTable one = LightDarkList(run, TListStyle::ByGroup);
  EXPECT_EQ(one.Cell(9, 0), "Leatency");
  // The whole-period rows come first, one per subject and zone: 3 subjects × 2 zones fill rows 1
  // to 6, with row 7 left empty.
  EXPECT_EQ(RowOf(one, 1, 10), (std::vector<std::string>{"1", "1", "T1-1.ira", "T1", "All blocks", "00:00--02:00",
                                                         "Dark Zone", "   1.00", "   1.00", "   1.00"}));
  EXPECT_EQ(one.Cell(6, 4), "Light Zone");
  EXPECT_EQ(one.Cell(9, 4), "");  // no latency for the light zone
  EXPECT_EQ(one.Cell(0, 7), "");
  // Style 1: group, subject, block, zone innermost.
  EXPECT_EQ(RowOf(one, 8, 7), (std::vector<std::string>{"8", "1", "T1-1.ira", "T1", "1", "00:00--01:00", "Dark Zone"}));
  EXPECT_EQ(one.Cell(6, 9), "Light Zone");
  EXPECT_EQ(one.Cell(4, 10), "2");
  // Then come 3 subjects × 2 blocks × 2 zones, that is 12 block rows from row 8.
  EXPECT_EQ(one.RowCount(), 8 + 12);
  // Style 2: zone outermost.
  const TTextTable two = LightDarkList(run, TListStyle::ByZone);
  // With the zone outermost, the dark rows run 8 to 13 in subject and block order (row 9 being
  // subject 1's block 2), and the light rows begin at row 14.
  EXPECT_EQ(two.Cell(6, 9), "Dark Zone");
  EXPECT_EQ(two.Cell(4, 9), "2");
  EXPECT_EQ(two.Cell(6, 14), "Light Zone");
}

TEST(GroupTables, NegativeZeroShowsAsZero) {
  TDataType run = ComputedRun({1}, 1, 1, 8);
  run.Groups[0].Subjects[0].Blocks[0].Values[5] = -0.0;
  run.Groups[0].Subjects[0].Blocks[0].Values[6] = -0.001;
  const TTextTable list = LocomotionList(run);
  // Columns 11 and 12 show Values[5] and Values[6]: both −0.0 and −0.001 show without a minus
  // sign.
  EXPECT_EQ(list.Cell(11, 1), "   0.00");
  EXPECT_EQ(list.Cell(12, 1), "   0.00");
}

TEST(GroupChartData, OneLinePerGroupOfBlockMeans) {
  TDataType run = ComputedRun({2, 1}, 3, 4, 8);
  run.Groups[1].Mean.Zones[3].Blocks[2].Values[1] = 9;
  // Value 0 with zone −1 plots the whole cage; there is one line per group, titled by treatment,
  // with one mean per block.
  const std::vector<TGroupLine> whole = GroupChartLines(run, 0, -1);
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[0].Title, "T1");
  EXPECT_EQ(whole[0].Means, (std::vector<double>{1.5, 1.5, 1.5}));
  // Value 1 of zone 3 gives T2 1, 1 and then the 9 set into block 2.
  EXPECT_EQ(GroupChartLines(run, 1, 3)[1].Means, (std::vector<double>{1, 1, 9}));
  // A zone cell beyond the run's zones plots nothing.
  const std::vector<TGroupLine> beyond = GroupChartLines(run, 0, 4);
  // Out-of-range zones still give one line per group, each with no points.
  ASSERT_EQ(beyond.size(), 2u);
  EXPECT_TRUE(beyond[0].Means.empty());
}

TEST(GroupChartData, AxesShowEveryPointWithAFewBlockLabels) {
  const TGroupChartAxes few = GroupChartAxes({{"a", {4, 10, 2}}, {"b", {1}}});
  // The block axis runs half a block past both ends of the longest line: 3 points give −0.5 to
  // 2.5.
  EXPECT_EQ(few.BlockMinimum, -0.5);
  EXPECT_EQ(few.BlockMaximum, 2.5);
  EXPECT_EQ(few.BlockStep, 1);
  EXPECT_EQ(few.ValueMinimum, 0);
  // The value axis covers 0 to the data and adds 8% of that range on top: 10 + 0.08 × 10 = 10.8.
  EXPECT_DOUBLE_EQ(few.ValueMaximum, 10.8);
  // A week of 1-minute blocks keeps about a dozen labels; negative turns stay inside.
  const TGroupChartAxes many = GroupChartAxes({{"a", std::vector<double>(10080, -2.0)}});
  // 10080 blocks with a step of 840 give 12 labels.
  EXPECT_EQ(many.BlockStep, 840);
  EXPECT_EQ(many.ValueMinimum, -2);
  // Here the range is −2 to 0, so the top is 0 + 0.08 × 2 = 0.16.
  EXPECT_DOUBLE_EQ(many.ValueMaximum, 0.16);
  const TGroupChartAxes empty = GroupChartAxes({});
  // With no lines the value axis still reaches 1.
  EXPECT_EQ(empty.ValueMaximum, 1);
}
