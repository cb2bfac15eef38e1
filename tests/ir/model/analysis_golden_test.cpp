// Recordings written as .ira files, loaded and analysed as the locomotion
// window does; the expected numbers are worked out by hand beside each test.
#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/IrAnalysis.h"
#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRLoader.h"

namespace {

// Mouse frame: X beam b lies at 8 + 27.8 b mm; Y beam byte index i at
// 5 + 24 (5 - i) mm. Zones of 70 x 43.33 mm, zone 0 top left, 3 to 5 the
// middle row (y 43.33 to 86.67).
const uint8_t kMiddleRowY = BeamByte({2});  // y = 77
const uint8_t kRear = BeamByte({0});

TSubjectData Load(const TIraFixture& f, const TIrTestFolder& folder) {
  const std::string path = folder.Path("golden.ira");
  f.Write(path);
  TSubjectData s;
  s.StartX = 105;
  s.StartY = 65;
  s.TopSensor.Setup(8, 8.0, 27.8, 0, 5.0, 24.0);
  const auto r = OpenIRRecording(s, path, kMouseBeamGeometry);
  EXPECT_TRUE(r.Ok()) << r.Message;
  return s;
}

struct Counts {
  int32_t inside, entries, active, moved, travel, fine, rear, episodes;
  double distance, travelDistance;
};

void ExpectCounts(const TBlockData& b, const Counts& c, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(b.InsideRecords, c.inside);
  EXPECT_EQ(b.Entries, c.entries);
  EXPECT_EQ(b.ActiveRecords, c.active);
  EXPECT_EQ(b.MovedRecords, c.moved);
  EXPECT_EQ(b.TravelChecks, c.travel);
  EXPECT_EQ(b.FineMoveChecks, c.fine);
  EXPECT_EQ(b.RearRecords, c.rear);
  EXPECT_EQ(b.RearEpisodes, c.episodes);
  EXPECT_NEAR(b.Distance, c.distance, 1e-9);
  EXPECT_NEAR(b.TravelDistance, c.travelDistance, 1e-9);
  EXPECT_EQ(b.FineMoveDistance, 0.0);
}

// Six minutes in two-minute blocks: zone 3 (x beam 1) until record 599,
// zone 4 (beam 4) until 1199, zone 5 (beam 6) to the end; rearing at records
// 100-102, 105, 110 and 1300-1311. The moving average (half window 2) spreads
// each jump over five records: 35.8 -> 52.48, 69.16, 85.84, 102.52, 119.2
// (records 598-602, 16.68 mm each) and 119.2 -> 130.32, 141.44, 152.56,
// 163.68, 174.8 (records 1198-1202, 11.12 mm each).
TEST(AnalysisGolden, TwoMinuteBlocksThroughZonesWithRearing) {
  TIrTestFolder folder;
  TIraFixture f;
  f.Run(600, BeamByte({1}), kNoBeam, kMiddleRowY)
      .Run(600, BeamByte({4}), kNoBeam, kMiddleRowY)
      .Run(240, BeamByte({6}), kNoBeam, kMiddleRowY);
  for (int i : {100, 101, 102, 105, 110}) f.Records[size_t(i)].Top = kRear;
  for (int i = 1300; i < 1312; ++i) f.Records[size_t(i)].Top = kRear;
  TSubjectData s = Load(f, folder);
  AnalyzeMouseCage(s, 120, 360);
  ASSERT_EQ(s.BlockCount, 3);

  // Checks fall on records 3, 7, ...; of those only 599 and 1199 moved.
  // 599: 33.36 mm from the start, travel, D = 33.36. 600-602 leave 50.04 mm
  // in D, carried to the check at 1199: 72.28 mm from 69.16 to 141.44, and
  // D = 50.04 + 2 x 11.12 = 72.28. Rearing: record 100 and 110 start
  // episodes (105 follows only two records without rearing), 1300 another.
  ExpectCounts(s.Blocks[0], {0, 0, 5, 0, 0, 0, 5, 2, 0, 0}, "block 1");
  ExpectCounts(s.Blocks[1], {0, 0, 5, 5, 1, 0, 0, 0, 83.4, 33.36}, "block 2");
  ExpectCounts(s.Blocks[2], {0, 0, 17, 5, 1, 0, 12, 1, 55.6, 72.28}, "block 3");
  const double actTimes[] = {1, 1, 4}, rearTimes[] = {1, 0, 3}, moveTimes[] = {0, 1, 1};
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(s.Blocks[size_t(b)].ActTime, actTimes[b]);
    EXPECT_EQ(s.Blocks[size_t(b)].RearTime, rearTimes[b]);
    EXPECT_EQ(s.Blocks[size_t(b)].MoveTime, moveTimes[b]);
    EXPECT_EQ(s.Blocks[size_t(b)].TurnSum, 0.0);
    EXPECT_FALSE(std::signbit(s.Blocks[size_t(b)].RotationsNegative));
    EXPECT_FALSE(std::signbit(s.Blocks[size_t(b)].TurnsNegative));
  }
  EXPECT_NEAR(s.Blocks[1].TravelSpeed, 33.36, 1e-9);
  EXPECT_EQ(s.Blocks[1].TravelTime, 1);
  EXPECT_NEAR(s.Blocks[2].GetTravelDistance(10), 7.228, 1e-9);

  // Zone 3 from the start (no entry in the first second); zone 4 entered at
  // record 600 (t = 150 s); zone 5 at record 1199 (141.44 mm, t = 299 s).
  const TRegion& z3 = s.Zones[3];
  const TRegion& z4 = s.Zones[4];
  const TRegion& z5 = s.Zones[5];
  ExpectCounts(z3.Blocks[0], {480, 0, 5, 0, 0, 0, 5, 2, 0, 0}, "zone 3 block 1");
  ExpectCounts(z3.Blocks[1], {120, 0, 2, 2, 1, 0, 0, 0, 33.36, 33.36}, "zone 3 block 2");
  ExpectCounts(z4.Blocks[1], {360, 1, 3, 3, 0, 0, 0, 0, 50.04, 0}, "zone 4 block 2");
  ExpectCounts(z4.Blocks[2], {239, 0, 1, 1, 0, 0, 0, 0, 11.12, 0}, "zone 4 block 3");
  ExpectCounts(z5.Blocks[2], {241, 1, 16, 4, 1, 0, 12, 1, 44.48, 72.28}, "zone 5 block 3");
  const int32_t wholeInside[] = {600, 599, 241}, wholeEntries[] = {0, 1, 1}, wholeActive[] = {7, 4, 16};
  const double latency[] = {0, 150, 299};
  for (int z = 3; z <= 5; ++z) {
    const TBlockData& w = s.Zones[size_t(z)].Whole;
    EXPECT_EQ(w.InsideRecords, wholeInside[z - 3]) << z;
    EXPECT_EQ(w.Entries, wholeEntries[z - 3]) << z;
    EXPECT_EQ(w.ActiveRecords, wholeActive[z - 3]) << z;
    EXPECT_EQ(w.Latency, latency[z - 3]) << z;
  }
  for (int z : {0, 1, 2, 6, 7, 8}) EXPECT_EQ(s.Zones[size_t(z)].Whole.InsideRecords, 0) << z;

  // Occupancy: 0.25 s per record; x = 35.8 and 52.48 lie in grid column 1,
  // y = 77 in row 3, so cell 25 holds records 0-598.
  float total = 0;
  for (float v : s.Grid.Total.Occupancy) total += v;
  EXPECT_FLOAT_EQ(total, 360.0f);
  EXPECT_FLOAT_EQ(s.Grid.Total.Occupancy[25], 149.75f);
  EXPECT_FLOAT_EQ(s.Grid.BlockGrids[0].Occupancy[25], 120.0f);

  EXPECT_EQ(s.Points[599].Moved, 1);
  EXPECT_NEAR(s.PointAt(599).Distance, 16.68, 1e-9);
  EXPECT_EQ(s.PointAt(597).Distance, 0.0);
  EXPECT_EQ(s.Points[597].Moved, 0);
  EXPECT_EQ(s.Points[105].Rearing, 1);
  ASSERT_EQ(s.Freez.Points.size(), 1440u);
  int marks = 0;
  for (const TDataPoint& p : s.Freez.Points) marks += p.Active;
  EXPECT_EQ(marks, 2);
  EXPECT_EQ(s.Freez.Points[599].Zone, 3);
  EXPECT_EQ(s.Freez.Points[1199].Zone, 5);

  // A second pass gives the same numbers.
  const TSubjectData first = s;
  s.AnalyzeRecords();
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(s.Blocks[size_t(b)].ActiveRecords, first.Blocks[size_t(b)].ActiveRecords);
    EXPECT_EQ(s.Blocks[size_t(b)].TravelDistance, first.Blocks[size_t(b)].TravelDistance);
  }
  EXPECT_EQ(s.Zones[3].Whole.InsideRecords, 600);
}

// Unsmoothed steps around the cage, one record each, in beam units (x, y):
// E, NE, N, NW, W, SW, S, SE, NE, E. A diagonal step heads at
// t = atan(24 / 27.8) (with pi as 3.1415926). The turns at records 1-8 are
// t, 90' - t, 90' - t, t, 360 - 360' + t, 90' - t, 90' - t and 2t (90' and
// 360' being the right and full angle in those degrees); they add up to
// 360 + t, first reaching 360 at record 8, which completes one rotation
// credited as (360 + t) / 360. Record 9 turns back by -t.
TEST(AnalysisGolden, RotatingTrackCompletesARotation) {
  TIrTestFolder folder;
  TIraFixture f;
  const int path[][2] = {{2, 1}, {3, 1}, {4, 2}, {4, 3}, {3, 4}, {2, 4}, {1, 3}, {1, 2}, {2, 1}, {3, 2}, {4, 2}};
  for (const auto& p : path) f.Records.push_back({BeamByte({p[0]}), kNoBeam, BeamByte({5 - p[1]})});
  f.Run(29, BeamByte({4}), kNoBeam, BeamByte({5 - 2}));
  TSubjectData s = Load(f, folder);
  s.SmoothHalfWindow = 0;
  AnalyzeMouseCage(s, 60, 10);
  const double t = std::atan(24.0 / 27.8) * 180 / 3.1415926;
  const TBlockData& b = s.Blocks[0];
  EXPECT_NEAR(b.RotationsPositive, (360 + t) / 360, 1e-9);
  EXPECT_EQ(b.RotationsNegative, 0.0);
  EXPECT_FALSE(std::signbit(b.RotationsNegative));
  EXPECT_NEAR(b.TurnPositiveSum, 360 + t, 1e-9);
  EXPECT_NEAR(b.TurnNegativeSum, -t, 1e-9);
  EXPECT_NEAR(b.Turns, 1.0, 1e-9);
  EXPECT_EQ(b.MovedRecords, 10);
}

// Zone 3 at the start; zone 4 from k = 2 (t = 0: the animal was put in
// there, no entry); back in zone 3 at k = 6 (t = 1: its first counted entry);
// zone 4 again at k = 13 (t = 3) and from there zone 5 at k = 22 (t = 5).
TEST(AnalysisGolden, LatencyCountsFromTheFirstSecond) {
  TIrTestFolder folder;
  TIraFixture f;
  f.Run(2, BeamByte({1}), kNoBeam, kMiddleRowY)
      .Run(4, BeamByte({4}), kNoBeam, kMiddleRowY)
      .Run(7, BeamByte({1}), kNoBeam, kMiddleRowY)
      .Run(9, BeamByte({4}), kNoBeam, kMiddleRowY)
      .Run(18, BeamByte({6}), kNoBeam, kMiddleRowY);
  TSubjectData s = Load(f, folder);
  s.SmoothHalfWindow = 0;
  AnalyzeMouseCage(s, 60, 10);
  const int32_t entries[] = {1, 1, 1};
  const double latency[] = {1, 3, 5};
  const int32_t inside[] = {2 + 7, 4 + 9, 18};
  for (int z = 3; z <= 5; ++z) {
    EXPECT_EQ(s.Zones[size_t(z)].Whole.Entries, entries[z - 3]) << z;
    EXPECT_EQ(s.Zones[size_t(z)].Whole.Latency, latency[z - 3]) << z;
    EXPECT_EQ(s.Zones[size_t(z)].Whole.InsideRecords, inside[z - 3]) << z;
  }
}

// A still animal analysed in a window that starts and ends inside the
// recording: nothing may move at the window's edges.
TEST(AnalysisGolden, DelayedWindowShowsNoPhantomMovement) {
  TIrTestFolder folder;
  TIraFixture f;
  f.Run(480, BeamByte({2}), kRear, BeamByte({3}));
  f.Records[0].Top = kNoBeam;
  TSubjectData s = Load(f, folder);
  s.CountRearing = 0;
  s.SetAnalysisWindow(40, 240);
  AnalyzeMouseCage(s, 60, 50);
  ASSERT_EQ(s.BlockCount, 1);
  const TBlockData& b = s.Blocks[0];
  EXPECT_EQ(b.MovedRecords, 0);
  EXPECT_EQ(b.ActiveRecords, 0);
  EXPECT_EQ(b.Distance, 0.0);
  EXPECT_EQ(b.TurnSum, 0.0);
  EXPECT_EQ(b.RearRecords, 0);
  // x = 63.6, y = 5 + 24 x 2 = 53: zone 3 for all 200 records, no entries.
  EXPECT_EQ(s.Zones[3].Whole.InsideRecords, 200);
  EXPECT_EQ(s.Zones[3].Blocks[0].InsideRecords, 200);
  for (const TRegion& z : s.Zones) EXPECT_EQ(z.Whole.Entries, 0);
}

}  // namespace
