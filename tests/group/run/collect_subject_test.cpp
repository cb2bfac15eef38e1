/*
 * Tests CollectSubjectResults, which copies one recording's analysis (TSubjectData) into the group
 * model's record for a subject (TSubjects). Record builds analysis entries whose fields all scale
 * with a seed, and Expected gives the eight values the model then holds, so each check compares a
 * whole value vector. A light-dark run adds three zone values, from inside records, entries and
 * latency, and leaves them 0 for the whole cage. The copy fills only the blocks and zones that
 * both sides have.
 */
#include "group/run/SubjectRun.h"
#include "ir/model/SubjectData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TBlockData Record(int32_t active, double seed) {
  TBlockData rec;
  rec.ActiveRecords = active;
  rec.ActTime = 120 * seed;            // s
  rec.TravelDistance = 1000 * seed;    // mm
  rec.TravelSpeed = 50 * seed;         // mm/s
  rec.RearTime = 30 * seed;            // s
  rec.RotationsPositive = 2 * seed;
  rec.RotationsNegative = -3 * seed;
  rec.InsideRecords = int32_t(480 * seed);
  rec.Entries = int32_t(5 * seed);
  rec.Latency = 7.5 * seed;
  return rec;
}

// An analysis of 2 blocks and 2 zones at 4 records per second.
TSubjectData Analysis() {
  TSubjectData d;
  // The rate turns inside records into minutes: 480·4 records / 4 per s / 60 = 8.
  d.RecordRate = 4;
  d.Blocks = {Record(10, 1), Record(20, 2)};
  d.Zones.resize(2);
  for (int z = 0; z < 2; ++z) {
    d.Zones[size_t(z)].Whole = Record(100 + z, 3 + z);
    d.Zones[size_t(z)].Blocks = {Record(30 + z, 0.5), Record(40 + z, 1.5)};
  }
  return d;
}

TSubjects Subject(int zones, int blocks, int values) {
  TSubjects s;
  s.SetValueCount(values);
  s.SetZoneCount(zones);
  s.SetBlockCount(blocks);
  return s;
}

std::vector<double> Expected(int32_t active, double seed) {
  // Gives the eight values in model order, each the active count or a fixed multiple of the seed.
  return {double(active), 2 * seed, 100 * seed, 5 * seed, 0.5 * seed, -2 * seed, 3 * seed, seed};
}

}  // namespace

TEST(CollectSubjectResults, CopiesEveryValueWithTheGroupUnits) {
  TSubjects s = Subject(2, 2, kLightDarkValueCount);
  CollectSubjectResults(Analysis(), s);
  std::vector<double> block1 = Expected(20, 2);
  block1.resize(11, 0.0);  // the whole cage has no zone values
  EXPECT_EQ(s.Blocks[1].Values, block1);
  std::vector<double> zone1 = Expected(101, 4);
  // For zone 1's whole session at seed 4, 1920 inside records at 4 per s make 8 minutes, with 20
  // entries and a latency of 30.
  zone1.insert(zone1.end(), {480 * 4 / 4.0 / 60, 20, 30});
  EXPECT_EQ(s.Zones[1].Values, zone1);
  std::vector<double> zone0block1 = Expected(40, 1.5);
  // At seed 1.5 the integer fields truncate: 720 inside records make 3 minutes, 7.5 entries become
  // 7, and zone blocks carry 0 for latency.
  zone0block1.insert(zone0block1.end(), {double(int32_t(480 * 1.5)) / 4 / 60, double(int32_t(5 * 1.5)), 0.0});
  EXPECT_EQ(s.Zones[0].Blocks[1].Values, zone0block1);
}

TEST(CollectSubjectResults, ALocomotionRunKeepsEightValues) {
  TSubjects s = Subject(2, 2, kLocomotionValueCount);
  CollectSubjectResults(Analysis(), s);
  // With only 8 values, the extra zone figures are dropped.
  EXPECT_EQ(s.Zones[0].Values, Expected(100, 3));
  EXPECT_EQ(s.Zones[0].Blocks[0].Values, Expected(30, 0.5));
}

TEST(CollectSubjectResults, ReadsNothingBeyondTheAnalysis) {
  // The model asks for more blocks and zones than the analysis has: those stay 0.
  TSubjects s = Subject(3, 4, kLocomotionValueCount);
  CollectSubjectResults(Analysis(), s);
  EXPECT_EQ(s.Blocks[1].Values, Expected(20, 2));
  EXPECT_EQ(s.Blocks[3].Values, std::vector<double>(8, 0.0));
  EXPECT_EQ(s.Zones[2].Values, std::vector<double>(8, 0.0));
  EXPECT_EQ(s.Zones[1].Blocks[2].Values, std::vector<double>(8, 0.0));
  // And fewer: only what the model holds is written.
  TSubjects small = Subject(1, 1, kLocomotionValueCount);
  CollectSubjectResults(Analysis(), small);
  EXPECT_EQ(small.Blocks.size(), 1u);
  // Only the first zone's first block is written, and it matches the analysis.
  EXPECT_EQ(small.Zones[0].Blocks[0].Values, Expected(30, 0.5));
}
