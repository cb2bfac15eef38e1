/*
 * Drives DetectFootDrops on hand-made record lists through Detect, which copies the records in and
 * sets the analysis end, drop interval and blocks before detecting. The cases pin down how onsets
 * join the latest drop and which flags end one. They also cover how shocks are counted, where the
 * analysis end stops the walk and which block a drop falls in.
 */
#include "events/model/FootDrops.h"
#include "fixtures/EventFiles.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// By default the analysis end is INT_MAX seconds, there is one 3600 s block, and onsets within 500
// ms join a drop.
TFootDrops Detect(const std::vector<TEventRecord>& records, int analysisEnd = INT_MAX, int blockCount = 1,
                  int blockLength = 3600, int dropInterval = 500) {
  TFootDrops drops;
  for (const TEventRecord& r : records) drops.Records.push_back({r.Time, r.Mask, r.Flag});
  drops.RecordCount = int(records.size());
  drops.AnalysisEnd = analysisEnd;
  drops.DropInterval = dropInterval;
  drops.BlockCount = blockCount;
  drops.BlockLength = blockLength;
  drops.DetectFootDrops();
  return drops;
}

TEST(FootDropDetection, AnEmptyListGivesNothing) {
  const TFootDrops drops = Detect({}, INT_MAX, 2);
  EXPECT_EQ(drops.DropCount + drops.ShockCount, 0);
  EXPECT_TRUE(drops.Drops.empty());
  ASSERT_EQ(drops.Blocks.size(), 2u);
  EXPECT_EQ(drops.Blocks[1].Drops, 0);
}

TEST(FootDropDetection, OnsetsCloseToTheLatestDropContinueIt) {
  // 1501 lies 501 ms after the drop's end at 1000, one past the interval, so it opens a second
  // drop.
  const TFootDrops drops =
      Detect({Onset(100), Offset(400), Onset(900), Offset(1000), Onset(1501), Offset(1600), Onset(2000)});
  ASSERT_EQ(drops.DropCount, 2);  // the first onset always starts a drop; 900 is 500 ms after 400
  EXPECT_EQ(drops.Drops[0].Start, 100);
  EXPECT_EQ(drops.Drops[0].End, 1000);
  EXPECT_EQ(drops.Drops[1].Start, 1501);
  EXPECT_EQ(drops.Drops[1].End, 1600);  // 2000 continues it without moving its end
}

TEST(FootDropDetection, AShockThatContinuesADropCountsOnlyInTheTotal) {
  const TFootDrops drops = Detect({ShockOnset(1000), Offset(1100), ShockOnset(1300), Offset(1400)});
  EXPECT_EQ(drops.ShockCount, 2);
  EXPECT_EQ(drops.DropCount, 1);
  EXPECT_EQ(drops.Blocks[0].Shocks, 1);
  EXPECT_EQ(drops.Drops[0].Shock, 1);
}

TEST(FootDropDetection, EveryFlagButOnsetsIsAnOffset) {
  // Flags 3 and 9 end the drop like offsets; 1600 is 400 ms after 1200, so it joins.
  const TFootDrops drops = Detect({Onset(1000), {1200, 0, 3}, Onset(1600), {1700, 0, 9}});
  EXPECT_EQ(drops.DropCount, 1);
  EXPECT_EQ(drops.Drops[0].End, 1700);
}

TEST(FootDropDetection, ADropWithoutOffsetEndsAtItsStart) {
  // 1400 is 400 ms after the first drop's end, which is its start, so it joins; 2000 is 1000 ms
  // after and opens a new drop.
  const TFootDrops drops = Detect({Onset(1000), Onset(1400), Onset(2000)});
  EXPECT_EQ(drops.DropCount, 2);
  EXPECT_EQ(drops.Drops[0].End, 1000);
  EXPECT_EQ(drops.Drops[1].End, 2000);
}

TEST(FootDropDetection, TheAnalysisEndStopsTheWalkButKeepsTheRecords) {
  const std::vector<TEventRecord> records = {Onset(1000), Offset(1100), Onset(9999), Offset(10000), Onset(12000)};
  TFootDrops drops = Detect(records, 10);
  EXPECT_EQ(drops.DropCount, 2);
  EXPECT_EQ(drops.Drops[1].End, 9999);  // the offset at 10 s lies past the end
  EXPECT_EQ(drops.RecordCount, 5);
  // Rerunning with an end of 0 resets the counts and finds nothing.
  drops.AnalysisEnd = 0;
  drops.DetectFootDrops();
  EXPECT_EQ(drops.DropCount, 0);
  EXPECT_EQ(drops.RecordCount, 5);
}

TEST(FootDropDetection, DropsFallInTheBlockOfTheirStart) {
  // With 60 s blocks, 59999 ms lies in block 0, and 62000, 1000 ms after the offset at 61000,
  // opens a drop in block 1.
  const TFootDrops drops =
      Detect({Onset(-3000), Offset(-2000), ShockOnset(59999), Offset(61000), Onset(62000), ShockOnset(130000)},
             INT_MAX, 2, 60);
  ASSERT_EQ(drops.Blocks.size(), 2u);
  EXPECT_EQ(drops.Blocks[0].Drops, 1);
  EXPECT_EQ(drops.Blocks[0].Shocks, 1);
  EXPECT_EQ(drops.Blocks[1].Drops, 1);
  EXPECT_EQ(drops.Blocks[1].Shocks, 0);
  EXPECT_EQ(drops.DropCount, 4);  // 130 s lies past both blocks, -3 s before them
  EXPECT_EQ(drops.ShockCount, 2);
}

}  // namespace
