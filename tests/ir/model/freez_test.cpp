// The freezing detector: bouts from the one-second activity marks, their
// stage, and freezing time per minute, per five-minute group and in total.
#include <gtest/gtest.h>

#include "ir/FreezMarks.h"

namespace {

struct TBoutSeen {
  int StartRecord, StartSecond, RunSeconds;
  float Length;
  bool operator==(const TBoutSeen&) const = default;
};

std::vector<TBoutSeen> BoutsOf(const TFreez& f) {
  std::vector<TBoutSeen> seen;
  for (int b = 0; b < f.BoutCount; ++b) {
    const TBout& bout = f.Bouts[size_t(b)];
    seen.push_back({bout.StartRecord, bout.StartSecond, bout.RunSeconds, bout.Length});
  }
  return seen;
}

std::vector<float> MinuteFreezing(const TFreez& f) {
  std::vector<float> minutes;
  for (int m = 0; m < f.MinuteCount; ++m) minutes.push_back(f.Minutes[size_t(m)].Freezing);
  return minutes;
}

}  // namespace

TEST(Freez, BoutsFromStillRuns) {
  const struct {
    const char* what;
    TFreez freez;
    std::vector<TBoutSeen> bouts;
  } cases[] = {
      {"40 still records between two active ones: one bout of 10 s",
       FreezWithActiveMarks(52, {10, 51}, 10), {{11, 2, 10, 10.0f}}},
      {"39 still records: none", FreezWithActiveMarks(51, {10, 50}, 10), {}},
      {"marks at 3, 7, 11 and none after: one bout at the end of the data, from record 12",
       FreezWithActiveMarks(1200, {3, 7, 11}, 10), {{12, 3, 296, 296.0f}}},
      {"no mark at all: the run starts at record 0, and the last record does not lengthen it",
       FreezWithActiveMarks(100, {}, 10), {{0, 0, 24, 24.0f}}},
      {"an active record 0 starts the first run at record 1", FreezWithActiveMarks(100, {0}, 10),
       {{1, 0, 24, 24.0f}}},
      {"threshold 1: every still second between marks is a bout, three still records are not",
       FreezWithActiveMarks(30, {5, 10, 15, 20, 25, 29}, 1),
       {{0, 0, 1, 1.0f}, {6, 1, 1, 1.0f}, {11, 2, 1, 1.0f}, {16, 4, 1, 1.0f}, {21, 5, 1, 1.0f}}},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.what);
    c.freez.Compute();
    EXPECT_EQ(BoutsOf(c.freez), c.bouts);
  }
}

// More bouts than the original fixed list of 600 held: the list grows.
TEST(Freez, ManyShortBouts) {
  std::vector<int> marks;
  for (int r = 0; r < 3600; r += 5) marks.push_back(r);  // 4 still records between marks
  TFreez f = FreezWithActiveMarks(3600, marks, 1);
  f.MinuteCount = 15;
  f.Compute();
  EXPECT_EQ(f.BoutCount, 719);
  EXPECT_FLOAT_EQ(f.MeanBout, 1.0f);
  EXPECT_FLOAT_EQ(f.Total.Freezing, 719.0f);
}

TEST(Freez, TimeSumsPerMinuteGroupAndTotal) {
  // Bouts of 18 s across the second minute's end, 15 s across the fifth,
  // 20 s in the sixth, a 7-s run (no bout) and 49 s up to the end.
  TFreez f = FreezWithStillRuns(3600, {{411, 483}, {1160, 1220}, {1300, 1380}, {2500, 2530}, {3400, 3600}}, 10,
                                {300, 300, 300});
  f.Compute();
  EXPECT_EQ(BoutsOf(f), (std::vector<TBoutSeen>{{411, 102, 18, 18.0f},
                                                {1160, 290, 15, 15.0f},
                                                {1300, 325, 20, 20.0f},
                                                {3400, 850, 49, 49.0f}}));
  EXPECT_EQ(MinuteFreezing(f),
            (std::vector<float>{0, 17.25f, 0.75f, 0, 10, 25, 0, 0, 0, 0, 0, 0, 0, 0, 49}));
  // Bouts count in the stage of the record that ends them: the 15-s bout
  // ends in second 305. Freezing goes by five-minute groups.
  EXPECT_EQ(f.Stages[0].BoutCount, 1);
  EXPECT_EQ(f.Stages[1].BoutCount, 2);
  EXPECT_EQ(f.Stages[2].BoutCount, 1);
  EXPECT_FLOAT_EQ(f.Stages[0].Freezing, 28);
  EXPECT_FLOAT_EQ(f.Stages[1].Freezing, 25);
  EXPECT_FLOAT_EQ(f.Stages[2].Freezing, 49);
  EXPECT_FLOAT_EQ(f.Total.Freezing, 102);
  EXPECT_EQ(f.BoutCount, 4);
  EXPECT_FLOAT_EQ(f.MeanBout, 25.5f);
  // The cumulative sum is the freezing from the start to the end of each
  // minute: minutes without freezing carry it.
  const std::vector<float> cumulative{0, 17.25f, 18, 18, 28, 53, 53, 53, 53, 53, 53, 53, 53, 53, 102};
  for (int m = 0; m < 15; ++m) EXPECT_FLOAT_EQ(f.Minutes[size_t(m)].Cumulative, cumulative[size_t(m)]) << m;
  EXPECT_EQ(f.Minutes[0].Elapsed, 60);
  EXPECT_EQ(f.Minutes[14].Elapsed, 900);
  int marked = 0;
  for (const TDataPoint& p : f.Points) marked += p.InBout;
  EXPECT_EQ(marked, 102 * 4);
}

TEST(Freez, StageBoundariesFollowTheLengths) {
  // Stages of 60, 120 and 60 s: bouts end in seconds 59, 60, 179, 180 and
  // 299, past the last boundary.
  TFreez f = FreezWithStillRuns(1200, {{150, 236}, {237, 241}, {600, 716}, {717, 721}, {1000, 1200}}, 1,
                                {60, 120, 60});
  f.Compute();
  EXPECT_EQ(f.BoutCount, 5);
  EXPECT_EQ(f.Stages[0].BoutCount, 1);
  EXPECT_EQ(f.Stages[1].BoutCount, 2);
  EXPECT_EQ(f.Stages[2].BoutCount, 2);
}

// An earlier computation whose last run did not reach the threshold must not
// lend its start to the first bout of the next: that would move freezing
// from the first minute into the fifth.
TEST(Freez, EachComputationStartsFromCleanBouts) {
  std::vector<int> marks;
  for (int r = 48; r < 1200; r += 4)
    if (r < 500 || r >= 548) marks.push_back(r);  // still runs: 1..47 (11 s), 497..547 (12 s)
  TFreez f = FreezWithActiveMarks(1200, marks, 15);
  f.MinuteCount = 5;
  f.Compute();
  EXPECT_EQ(f.BoutCount, 0);

  f.Threshold = 10;
  f.Compute();
  EXPECT_EQ(BoutsOf(f), (std::vector<TBoutSeen>{{0, 0, 11, 11.0f}, {497, 124, 12, 12.0f}}));
  EXPECT_EQ(MinuteFreezing(f), (std::vector<float>{11, 0, 12, 0, 0}));
}

// Fewer points than records asked for (an analysis window that ended
// early): only the points held are read.
TEST(Freez, ReadsNoMoreThanThePointsHeld) {
  TFreez f = FreezWithActiveMarks(400, {}, 10);
  f.RecordCount = 3600;
  f.MinuteCount = 15;
  f.Compute();
  EXPECT_EQ(BoutsOf(f), (std::vector<TBoutSeen>{{0, 0, 99, 99.0f}}));
  EXPECT_EQ(f.Minutes[1].Elapsed, 100);
  EXPECT_EQ(f.Minutes[2].Elapsed, 0);
}
