/*
 * Checks the group data model, in which a run (TDataType) holds groups of subjects plus per-group
 * Mean and Sem records. Each record is shaped by the run's zone, block and value counts. The count
 * setters resize every record, whatever order they are called in; shrinking keeps the surviving
 * values and regrown entries are zero. Clear returns the run to empty. ComputeStatistics fills
 * Mean and Sem entry by entry across the subjects, where the standard error is the n-1 standard
 * deviation over √n.
 */
#include "group/model/GroupModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Every array of the subject has the shape its counts say.
void ExpectShape(const TSubjects& s, int zones, int blocks, int values) {
  // ASSERT on the vector sizes returns from this helper before the loops index past a wrong size,
  // while EXPECT lets the remaining counts still be reported.
  EXPECT_EQ(s.ZoneCount, zones);
  EXPECT_EQ(s.BlockCount, blocks);
  EXPECT_EQ(s.ValueCount, values);
  ASSERT_EQ(s.Blocks.size(), size_t(blocks));
  for (const TBlocks& b : s.Blocks) EXPECT_EQ(b.Values.size(), size_t(values));
  ASSERT_EQ(s.Zones.size(), size_t(zones));
  for (const TRegions& z : s.Zones) {
    EXPECT_EQ(z.Values.size(), size_t(values));
    ASSERT_EQ(z.Blocks.size(), size_t(blocks));
    for (const TBlocks& b : z.Blocks) EXPECT_EQ(b.Values.size(), size_t(values));
  }
}

// A run of one group with the given subjects, 2 zones, 3 blocks, 8 values.
TDataType OneGroup(int subjects) {
  TDataType run;
  run.SetGroupCount(1);
  run.SetSubjectCount(0, subjects);
  run.SetBlockCount(3);
  run.SetBlockMinutes(60);
  run.SetZoneCount(2);
  // kLocomotionValueCount is 8, as the shape checks on OneGroup show.
  run.SetValueCount(kLocomotionValueCount);
  return run;
}

// Fills every value of a subject with the same number.
void FillWith(TSubjects& s, double x) {
  for (TBlocks& b : s.Blocks) std::fill(b.Values.begin(), b.Values.end(), x);
  for (TRegions& z : s.Zones) {
    std::fill(z.Values.begin(), z.Values.end(), x);
    for (TBlocks& b : z.Blocks) std::fill(b.Values.begin(), b.Values.end(), x);
  }
}

// Every value of a result record.
std::vector<double> AllValues(const TSubjects& s) {
  // The order is each cage block, then, for each zone, its whole-session values followed by its
  // blocks.
  std::vector<double> all;
  for (const TBlocks& b : s.Blocks) all.insert(all.end(), b.Values.begin(), b.Values.end());
  for (const TRegions& z : s.Zones) {
    all.insert(all.end(), z.Values.begin(), z.Values.end());
    for (const TBlocks& b : z.Blocks) all.insert(all.end(), b.Values.begin(), b.Values.end());
  }
  return all;
}

}  // namespace

TEST(GroupModel, CountsStartAtZero) {
  const TDataType run;
  EXPECT_EQ(run.GroupCount, 0);
  EXPECT_EQ(run.ZoneCount, 0);
  EXPECT_EQ(run.BlockCount, 0);
  EXPECT_EQ(run.ValueCount, 0);
  const TSubjects s;
  EXPECT_EQ(s.DelaySeconds, 0);
  EXPECT_TRUE(s.FileName.empty());
}

TEST(GroupModel, EveryOrderOfSettersGivesEveryRecordTheRunsShape) {
  // Top-down, as the run sets them, and bottom-up, which the counts must survive.
  TDataType topDown = OneGroup(2);
  // The counts are set before any group exists, so SetGroupCount and SetSubjectCount must give the
  // new records the shape already set.
  TDataType bottomUp;
  bottomUp.SetValueCount(kLocomotionValueCount);
  bottomUp.SetZoneCount(2);
  bottomUp.SetBlockCount(3);
  bottomUp.SetGroupCount(1);
  bottomUp.SetSubjectCount(0, 2);
  for (TDataType* run : {&topDown, &bottomUp}) {
    const TGroup& g = run->Groups[0];
    ASSERT_EQ(g.Subjects.size(), 2u);
    for (const TSubjects& s : g.Subjects) ExpectShape(s, 2, 3, 8);
    ExpectShape(g.Mean, 2, 3, 8);
    ExpectShape(g.Sem, 2, 3, 8);
    // Only the top-down run called SetBlockMinutes, so only its subjects carry 60.
    EXPECT_EQ(g.Subjects[1].BlockMinutes, run == &topDown ? 60 : 0);
  }
}

TEST(GroupModel, ZoneCountSetLaterReachesEverySubjectAndResult) {
  TDataType run = OneGroup(3);
  // Zones set after the subjects exist must reach every subject and both result records.
  run.SetZoneCount(9);
  for (const TSubjects& s : run.Groups[0].Subjects) ExpectShape(s, 9, 3, 8);
  ExpectShape(run.Groups[0].Mean, 9, 3, 8);
  run.SetValueCount(kLightDarkValueCount);
  // kLightDarkValueCount gives 11 values.
  ExpectShape(run.Groups[0].Sem, 9, 3, 11);
}

TEST(GroupModel, RegrownValuesAreZero) {
  TDataType run = OneGroup(1);
  TSubjects& s = run.Groups[0].Subjects[0];
  FillWith(s, 7.0);
  // The run shrinks to 1 block, 2 values and 1 zone, then grows back, so only entries that
  // survived the smallest shape may keep their 7.
  run.SetBlockCount(1);
  run.SetValueCount(2);
  run.SetZoneCount(1);
  run.SetBlockCount(3);
  run.SetValueCount(8);
  run.SetZoneCount(2);
  ExpectShape(s, 2, 3, 8);
  // What survived the shrink stays; everything regrown is 0.
  EXPECT_EQ(s.Blocks[0].Values[0], 7.0);
  EXPECT_EQ(s.Blocks[0].Values[1], 7.0);
  // Value 2 was cut by the 2-value shrink, so it comes back as 0.
  EXPECT_EQ(s.Blocks[0].Values[2], 0.0);
  // Block 1 was removed entirely and returns as all zeros.
  EXPECT_EQ(s.Blocks[1].Values[0], 0.0);
  EXPECT_EQ(s.Zones[0].Blocks[0].Values[1], 7.0);
  EXPECT_EQ(s.Zones[0].Blocks[2].Values[0], 0.0);
  // Zone 1 was removed, so even its whole-session values return as 0.
  EXPECT_EQ(s.Zones[1].Values[0], 0.0);
}

TEST(GroupModel, ClearEmptiesTheRun) {
  TDataType run = OneGroup(2);
  run.Clear();
  EXPECT_EQ(run.GroupCount, 0);
  EXPECT_TRUE(run.Groups.empty());
  EXPECT_EQ(run.ValueCount, 0);
}

struct TStatsCase {
  std::vector<double> Subjects;
  double Mean, Sem;
};

class GroupStats : public ::testing::TestWithParam<TStatsCase> {};

TEST_P(GroupStats, MeanAndStandardErrorOfEveryValue) {
  const TStatsCase& c = GetParam();
  TDataType run = OneGroup(int(c.Subjects.size()));
  for (size_t i = 0; i < c.Subjects.size(); ++i) FillWith(run.Groups[0].Subjects[i], c.Subjects[i]);
  run.ComputeStatistics();
  const std::vector<double> means = AllValues(run.Groups[0].Mean);
  const std::vector<double> sems = AllValues(run.Groups[0].Sem);
  // Each record holds 3 blocks × 8 + 2 zones × 8 + 2 zones × 3 blocks × 8 = 88 values.
  ASSERT_EQ(means.size(), size_t(3 * 8 + 2 * 8 + 2 * 3 * 8));
  for (double m : means) EXPECT_NEAR(m, c.Mean, 1e-12);
  for (double e : sems) EXPECT_NEAR(e, c.Sem, 1e-12);
}

// For {2, 4, 9}: the mean is 5, the squared deviations are 9 + 1 + 16 = 26, and the n-1 variance
// is 13, so the standard error is √13 / √3 = √(13/3). No subjects give 0 for both, and a single
// subject gives an error of 0.
INSTANTIATE_TEST_SUITE_P(Cases, GroupStats,
                         ::testing::Values(TStatsCase{{}, 0, 0},            // no subjects
                                           TStatsCase{{4.5}, 4.5, 0},       // one subject
                                           TStatsCase{{1, 3}, 2, 1},        // sd sqrt 2 over sqrt 2
                                           TStatsCase{{2, 4, 9}, 5, std::sqrt(13.0 / 3)}));

TEST(GroupModel, StatisticsKeepTheValuesApart) {
  TDataType run = OneGroup(2);
  TGroup& g = run.Groups[0];
  // 10 and 20 give a mean of 15, an n-1 SD of √50 and a standard error of √50 / √2 = 5; -6 beside
  // an untouched 0 gives a mean of -3.
  g.Subjects[0].Zones[1].Blocks[2].Values[4] = 10;
  g.Subjects[1].Zones[1].Blocks[2].Values[4] = 20;
  g.Subjects[1].Blocks[0].Values[7] = -6;
  run.ComputeStatistics();
  EXPECT_EQ(g.Mean.Zones[1].Blocks[2].Values[4], 15);
  EXPECT_EQ(g.Sem.Zones[1].Blocks[2].Values[4], 5);
  EXPECT_EQ(g.Mean.Blocks[0].Values[7], -3);
  // Neighbouring values and zone totals stay 0, because each entry is averaged on its own.
  EXPECT_EQ(g.Mean.Zones[1].Blocks[2].Values[3], 0);
  EXPECT_EQ(g.Mean.Zones[0].Values[4], 0);
}
