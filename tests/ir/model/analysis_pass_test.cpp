// The analysis pass on smoothed tracks injected directly, record by record.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/IrAnalysis.h"
#include "fixtures/IraWriter.h"
#include "ir/model/SubjectData.h"

namespace {

// A subject whose smoothed track is xs / ys (mm) at rate records per second,
// no beam interrupted, analysed as one window over all records.
TSubjectData Injected(const std::vector<double>& xs, const std::vector<double>& ys, int32_t rate = 4) {
  TSubjectData s;
  s.RecordRate = rate;
  s.RecordCount = int32_t(xs.size());
  s.Records.assign(xs.size(), TRecord{});
  s.Points.resize(xs.size());
  s.SmoothX = xs;
  s.SmoothY = ys;
  s.SetAnalysisWindow(0, s.RecordCount);
  s.TopSensor.Setup(8, 8.0, 27.8, 0, 5.0, 24.0);
  return s;
}

void Analyze(TSubjectData& s, int32_t blockSeconds = 60) {
  AnalyzeMouseCage(s, blockSeconds, (s.RecordCount + s.RecordRate - 1) / s.RecordRate, 3, 3, false);
}

// x per record at y = 77: 9.5 mm in the first second (check at k = 3),
// 10 mm in the second (k = 7), 6 mm at k = 9 whose second has no check at
// k = 11 (still), carried into the 2 mm second checked at k = 15: 8 mm from
// the last check.
const std::vector<double> kThresholdTrack = {20,   20,   20,   29.5, 29.5, 29.5, 29.5, 39.5, 39.5, 45.5,
                                             45.5, 45.5, 45.5, 45.5, 45.5, 47.5, 47.5, 47.5, 47.5, 47.5};

TEST(AnalysisPass, SpeedThresholdSplitsTravelFromFineMovement) {
  struct Case {
    double threshold;
    int32_t travel, fine;
    double travelDistance, fineDistance;
  } cases[] = {
      {10.0, 1, 2, 10, 17.5},
      {9.5, 2, 1, 19.5, 8},
      {8.0, 3, 0, 27.5, 0},
      {10.5, 0, 3, 0, 27.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.threshold);
    TSubjectData s = Injected(kThresholdTrack, std::vector<double>(kThresholdTrack.size(), 77));
    s.SetSpeedThreshold(c.threshold);
    Analyze(s);
    const TBlockData& b = s.Blocks[0];
    EXPECT_EQ(b.MovedRecords, 4);
    EXPECT_EQ(b.Distance, 27.5);
    EXPECT_EQ(b.TravelChecks, c.travel);
    EXPECT_EQ(b.FineMoveChecks, c.fine);
    EXPECT_EQ(b.TravelDistance, c.travelDistance);
    EXPECT_EQ(b.FineMoveDistance, c.fineDistance);
    EXPECT_EQ(b.TravelSpeed, c.travel ? c.travelDistance / c.travel : 0.0);
    EXPECT_EQ(b.ActTime, 1);  // 4 active records at 4 per second
    std::vector<int> marked;
    for (int k = 0; k < 20; ++k)
      if (s.Freez.Points[size_t(k)].Active) marked.push_back(k);
    EXPECT_EQ(marked, (std::vector<int>{3, 7, 15}));
  }
}

TEST(AnalysisPass, OtherRatesCheckOnTheLastRecordOfEachSecond) {
  // Two records per second: checks at k = 1, 3, 5; k = 3 did not move.
  TSubjectData s = Injected({20, 35, 50, 50, 50, 52}, std::vector<double>(6, 77), 2);
  Analyze(s);
  EXPECT_EQ(s.Blocks[0].TravelChecks, 2);
  EXPECT_EQ(s.Blocks[0].TravelDistance, 15 + 17);
  float total = 0;
  for (float v : s.Grid.Total.Occupancy) total += v;
  EXPECT_FLOAT_EQ(total, 3.0f);  // 6 records of half a second
}

TEST(AnalysisPass, RearingEpisodesNeedThreeRecordsWithout) {
  struct Case {
    const char* name;
    std::vector<int> rearing;  // records with top beam 2 interrupted
    int32_t rear, episodes;
  } cases[] = {
      {"records 0, 1, 5", {0, 1, 5}, 3, 1},
      {"records 3, 7, 9, 13", {3, 7, 9, 13}, 4, 3},
      {"none", {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSubjectData s = Injected(std::vector<double>(16, 100), std::vector<double>(16, 77));
    for (int i : c.rearing) s.Records[size_t(i)].Top = BeamByte({2});
    Analyze(s);
    EXPECT_EQ(s.Blocks[0].RearRecords, c.rear);
    EXPECT_EQ(s.Blocks[0].RearEpisodes, c.episodes);
    EXPECT_EQ(s.Blocks[0].ActiveRecords, c.rear);
    EXPECT_EQ(s.Zones[4].Blocks[0].RearEpisodes, c.episodes);

    s.SetRearing(0);
    s.AnalyzeRecords();
    EXPECT_EQ(s.Blocks[0].RearRecords, 0);
    EXPECT_EQ(s.Blocks[0].ActiveRecords, 0);
  }
}

TEST(AnalysisPass, MetalTopAndAxesOff) {
  TSubjectData s = Injected(std::vector<double>(8, 100), std::vector<double>(8, 77));
  s.Records[1].Top = BeamByte({3});
  s.Records[2].Top = BeamByte({4});
  s.Records[6].Top = BeamByte({2});
  s.CageTop = 1;
  Analyze(s);
  EXPECT_EQ(s.Blocks[0].RearRecords, 1);

  // Without positions only rearing counts, and it goes to zone 0, the zone
  // a new subject is in.
  s.UseX = s.UseY = 0;
  s.AnalyzeRecords();
  EXPECT_EQ(s.Blocks[0].ActiveRecords, 1);
  EXPECT_EQ(s.Zones[0].Blocks[0].RearRecords, 1);
  for (const TRegion& z : s.Zones) EXPECT_EQ(z.Whole.InsideRecords, 0);
  for (float v : s.Grid.Total.Occupancy) EXPECT_EQ(v, 0.0f);
}

TEST(AnalysisPass, BordersBelongToTheLargerSide) {
  // On the border x = 70 between zones 3 and 4, then on the cage's far edge
  // x = 210, which no zone holds: the moves there count in zone 4.
  TSubjectData s = Injected({70, 70, 70, 70, 210, 210, 210, 210}, std::vector<double>(8, 77));
  Analyze(s);
  EXPECT_EQ(s.Zones[4].Whole.InsideRecords, 4);
  EXPECT_EQ(s.Zones[3].Whole.InsideRecords, 0);
  EXPECT_EQ(s.Zones[5].Whole.InsideRecords, 0);
  EXPECT_EQ(s.Zones[4].Blocks[0].MovedRecords, 1);
  EXPECT_EQ(s.CurrentZone, 4);
}

TEST(AnalysisPass, EmptyOrShortWindowsReadNothingPastTheirBlocks) {
  TSubjectData s = Injected(kThresholdTrack, std::vector<double>(kThresholdTrack.size(), 77));
  s.SetAnalysisWindow(20, 20);
  Analyze(s);
  EXPECT_EQ(s.Blocks[0].MovedRecords, 0);
  EXPECT_EQ(s.Blocks[0].ActiveRecords, 0);
  EXPECT_EQ(s.Zones[4].Whole.InsideRecords, 0);

  // Windows past the records are clamped.
  s.SetAnalysisWindow(-8, 1000);
  EXPECT_EQ(s.WindowFirst, 0);
  EXPECT_EQ(s.WindowLast, 20);

  // One block of one second for a five-second window: the pass ends with the
  // block instead of writing past it.
  Analyze(s);
  s.SetBlockCount(1);
  s.SetBlockLength(1);
  s.SetRecordRate(4);
  s.AnalyzeRecords();
  EXPECT_EQ(s.Blocks[0].MovedRecords, 1);  // record 3
  EXPECT_EQ(s.Zones[3].Whole.InsideRecords + s.Zones[4].Whole.InsideRecords, 4);
}

TEST(AnalysisPass, StillAnimalStaysStillOverALongRecording) {
  // One step from x = 147 to 63.6 mm, then still: the running sum of the
  // moving average keeps rounding noise of the step that must not count as
  // movement. The step itself moves five records.
  TSubjectData s;
  s.RecordRate = 4;
  s.RecordCount = 200000;
  s.Records.assign(200000, TRecord{BeamByte({2}), kNoBeam, BeamByte({3}), 0});
  s.Points.resize(200000);
  s.FloorSensor.Setup(8, 8.0, 27.8, 6, 5.0, 24.0);
  for (int i = 0; i < 100; ++i) s.Records[size_t(i)].X = BeamByte({5});
  s.SetAnalysisWindow(0, 200000);
  AnalyzeMouseCage(s, 3600, 50000);
  int32_t moved = 0;
  for (const TBlockData& b : s.Blocks) {
    moved += b.MovedRecords;
    // Turning west from the initial heading 0 is a reversal; with pi as
    // 3.1415926 it leaves a few millionths of a degree.
    EXPECT_NEAR(b.TurnSum, 0.0, 1e-5);
  }
  EXPECT_EQ(moved, 5);
}

// Three records per second in blocks of two seconds (six records): 14
// records at (100, 77) in zone 4 and occupancy cell 27, then 9 at (30, 77) in
// zone 3 and cell 25, rearing at records 2, 3, 8, 17 and 21. A still
// animal's records count one by one: their occupancy seconds are added one
// record at a time (a third of a second does not add up exactly), and their
// rearing, activity and time in the zone go to the block of each record.
TEST(AnalysisPass, StandingStillCountsEveryRecord) {
  std::vector<double> xs(14, 100.0);
  xs.resize(23, 30.0);
  TSubjectData s = Injected(xs, std::vector<double>(23, 77), 3);
  for (int i : {2, 3, 8, 17, 21}) s.Records[size_t(i)].Top = BeamByte({2});
  Analyze(s, 2);
  ASSERT_EQ(s.BlockCount, 4);

  const auto seconds = [](int records) {
    float sum = 0;
    for (int r = 0; r < records; ++r) sum += 1.0f / 3.0f;
    return sum;
  };
  EXPECT_EQ(s.Grid.Total.Occupancy[27], seconds(14));
  EXPECT_EQ(s.Grid.Total.Occupancy[25], seconds(9));
  const int cell27[] = {6, 6, 2, 0}, cell25[] = {0, 0, 4, 5};
  const int32_t rear[] = {2, 1, 1, 1}, episodes[] = {0, 1, 1, 1}, active[] = {2, 1, 2, 1}, moved[] = {0, 0, 1, 0};
  const int32_t inside4[] = {6, 6, 2, 0}, inside3[] = {0, 0, 4, 5};
  const double step = StepHeading({100, 77}, {30, 77}, 0.0);
  for (size_t b = 0; b < 4; ++b) {
    SCOPED_TRACE(b);
    EXPECT_EQ(s.Grid.BlockGrids[b].Occupancy[27], seconds(cell27[b]));
    EXPECT_EQ(s.Grid.BlockGrids[b].Occupancy[25], seconds(cell25[b]));
    EXPECT_EQ(s.Blocks[b].RearRecords, rear[b]);
    EXPECT_EQ(s.Blocks[b].RearEpisodes, episodes[b]);
    EXPECT_EQ(s.Blocks[b].ActiveRecords, active[b]);
    EXPECT_EQ(s.Blocks[b].MovedRecords, moved[b]);
    EXPECT_EQ(s.Zones[4].Blocks[b].InsideRecords, inside4[b]);
    EXPECT_EQ(s.Zones[3].Blocks[b].InsideRecords, inside3[b]);
    EXPECT_EQ(s.Zones[b < 2 ? 4 : 3].Blocks[b].RearRecords, rear[b]);
    // The one turn, at record 13, where the still animal sets off west.
    EXPECT_EQ(s.Blocks[b].TurnSum, b == 2 ? TurnBetween(0.0, step).Total : 0.0);
    EXPECT_FALSE(std::signbit(s.Blocks[b].TurnSum));
  }
  EXPECT_EQ(s.Zones[3].Whole.Entries, 1);
  EXPECT_EQ(s.Zones[3].Whole.Latency, 4);  // record 14
  EXPECT_EQ(s.Zones[4].Whole.Entries, 0);

  // The subject is left as the last record (22) and the last turning record
  // (21) left it.
  EXPECT_EQ(s.CurrentBlock, 3);
  EXPECT_EQ(s.CurrentZone, 3);
  EXPECT_EQ(s.X, 30);
  EXPECT_EQ(s.Active, 0);
  EXPECT_EQ(s.HeadingIn, step);
  EXPECT_EQ(s.HeadingOut, step);
  EXPECT_EQ(s.Turn, 0.0);
  EXPECT_EQ(s.PrevPoint.X, 30);
  EXPECT_EQ(s.NextPoint.X, 30);
  EXPECT_EQ(s.PrevPosition.X, 30);
  EXPECT_EQ(s.Zones[3].Inside, 1);
  EXPECT_EQ(s.Zones[4].Inside, 0);
}

// A moved record's point carries the distance the pass added for it, from
// the previous smoothed point or, at the window's first record, from the
// pass's start point: in record order they add up to the block's distance.
TEST(AnalysisPass, PointsCarryTheDistancesThePassAdded) {
  struct Case {
    const char* name;
    uint8_t useX, useY;
    int32_t first, last;
  };
  const Case cases[] = {
      {"whole track", 1, 1, 0, 40},
      {"delayed window", 1, 1, 7, 37},
      {"X off: the first record moves from the start point", 0, 1, 5, 40},
      {"Y off", 1, 0, 0, 40},
  };
  std::vector<double> xs, ys;
  for (int k = 0; k < 40; ++k) {
    xs.push_back(30 + 7.5 * (k % 9) - (k % 4));
    ys.push_back(40 + 3.25 * (k % 6));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSubjectData s = Injected(xs, ys);
    s.UseX = c.useX;
    s.UseY = c.useY;
    s.SetAnalysisWindow(c.first, c.last);
    Analyze(s, 3600);
    double sum = 0.0;
    int moved = 0;
    for (size_t i = 0; i < s.Points.size(); ++i) {
      const TDataPoint p = s.PointAt(i);
      if (!p.Moved) {
        EXPECT_EQ(p.Distance, 0.0) << i;
        continue;
      }
      EXPECT_GT(p.Distance, 0.0) << i;
      sum += p.Distance;
      ++moved;
    }
    EXPECT_EQ(moved, s.Blocks[0].MovedRecords);
    EXPECT_EQ(sum, s.Blocks[0].Distance);
    if (c.useX == 0) {
      EXPECT_DOUBLE_EQ(s.PointAt(size_t(c.first)).Distance, xs[size_t(c.first)] - s.StartX);
    }
  }
}

// The freezing copy holds what the detector reads: the window's records, but
// never more than its fifteen minutes.
TEST(AnalysisPass, FreezingCopyIsNoLongerThanTheDetectorReads) {
  for (int32_t records : {100, TFreez::kMostRecords, TFreez::kMostRecords + 1, 5000}) {
    TSubjectData s = Injected(std::vector<double>(size_t(records), 50.0), std::vector<double>(size_t(records), 60.0));
    Analyze(s);
    EXPECT_EQ(int32_t(s.Freez.Points.size()), std::min(records, TFreez::kMostRecords)) << records;
  }
}

}  // namespace
