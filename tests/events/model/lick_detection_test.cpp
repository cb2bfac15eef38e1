/*
 * Runs DetectLicks over hand-made records through Detect, which sets the bout interval and blocks
 * first. The cases fix when a pause starts a bout, how a missing offset is closed, and how shock
 * onsets count both as licks and as shocks. They also map times to blocks through BlockOfTime,
 * including before zero and past the last block.
 */
#include "events/model/Lick.h"
#include "fixtures/EventFiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The defaults are one 3600 s block and a 300 ms bout interval.
TLick Detect(const std::vector<TEventRecord>& records, int blockCount = 1, int blockLength = 3600,
             int boutInterval = 300) {
  TLick lick;
  for (const TEventRecord& r : records) lick.Records.push_back({r.Time, r.Mask, r.Flag});
  lick.RecordCount = int(records.size());
  lick.BoutInterval = boutInterval;
  lick.BlockCount = blockCount;
  lick.BlockLength = blockLength;
  lick.DetectLicks();
  return lick;
}

TEST(LickDetection, AnEmptyListGivesNothing) {
  const TLick lick = Detect({}, 3);
  EXPECT_EQ(lick.LickCount + lick.BoutCount + lick.ShockCount, 0);
  EXPECT_TRUE(lick.Licks.empty() && lick.Bursts.empty());
  ASSERT_EQ(lick.Blocks.size(), 3u);
  for (const TLickBlock& b : lick.Blocks) EXPECT_EQ(b.Licks + b.Bouts + b.Shocks, 0);
  EXPECT_EQ(lick.LicksPerBout, 0.0f);
  EXPECT_EQ(lick.MeanBoutLength, 0.0f);
}

TEST(LickDetection, PausesLongerThanTheIntervalStartBouts) {
  // Bout 1 runs 1000 to 1400 (0.4 s), bout 2 1800 to 1900 (0.1 s). Three licks over two bouts give
  // 1.5, and the lengths average 0.25 s. A lick's Bout is 0 when it continues a bout, else the
  // number of the bout it opens.
  const TLick lick = Detect({Onset(1000), Offset(1100), Onset(1350), Offset(1400), Onset(1800), Offset(1900)});
  ASSERT_EQ(lick.LickCount, 3);
  ASSERT_EQ(lick.BoutCount, 2);
  EXPECT_EQ(lick.Licks[0].Bout, 1);
  EXPECT_EQ(lick.Licks[1].Bout, 0);  // 250 ms after the offset before
  EXPECT_EQ(lick.Licks[2].Bout, 2);  // 400 ms after
  EXPECT_EQ(lick.Bursts[0].Start, 1000);
  EXPECT_EQ(lick.Bursts[0].End, 1400);
  EXPECT_FLOAT_EQ(lick.Bursts[0].Length, 0.4f);
  EXPECT_FLOAT_EQ(lick.Bursts[1].Length, 0.1f);
  EXPECT_FLOAT_EQ(lick.MeanBoutLength, 0.25f);
  EXPECT_FLOAT_EQ(lick.LicksPerBout, 1.5f);  // a fraction, like the blocks'
  EXPECT_FLOAT_EQ(lick.Blocks[0].LicksPerBout, 1.5f);
  EXPECT_FLOAT_EQ(lick.Blocks[0].BoutLength, 0.25f);
}

TEST(LickDetection, AGapOfExactlyTheIntervalContinuesTheBout) {
  // 1400 is exactly 300 ms after 1100 and joins; 1751 is 301 ms after 1450 and opens a bout.
  const TLick lick = Detect({Onset(1000), Offset(1100), Onset(1400), Offset(1450), Onset(1751)});
  EXPECT_EQ(lick.BoutCount, 2);
  EXPECT_EQ(lick.Licks[1].Bout, 0);
  EXPECT_EQ(lick.Licks[2].Bout, 2);
}

TEST(LickDetection, TheFirstOnsetAlwaysStartsABout) {
  const TLick lick = Detect({Onset(250), Offset(300)});
  EXPECT_EQ(lick.BoutCount, 1);
  EXPECT_EQ(lick.Licks[0].Bout, 1);
  EXPECT_FLOAT_EQ(lick.Bursts[0].Length, 0.05f);
}

TEST(LickDetection, AnOnsetWithoutOffsetEndsAtItsOnset) {
  // The second lick has no offset: it ends at 2000, so 2200 continues its bout.
  const TLick lick = Detect({Onset(1000), Offset(1100), Onset(2000), Onset(2200), Offset(2300), Onset(5000)});
  ASSERT_EQ(lick.LickCount, 4);
  EXPECT_EQ(lick.Licks[1].Offset, 2000);
  EXPECT_EQ(lick.Licks[3].Offset, 5000);
  // Bouts open at 1000, at 2000 (900 ms after 1100) and at 5000 (2700 ms after 2300).
  EXPECT_EQ(lick.BoutCount, 3);
  EXPECT_EQ(lick.Licks[2].Bout, 0);
  EXPECT_EQ(lick.Bursts[1].Start, 2000);
  EXPECT_EQ(lick.Bursts[1].End, 2300);
  EXPECT_EQ(lick.Bursts[2].Start, 5000);
  EXPECT_EQ(lick.Bursts[2].End, 5000);
}

TEST(LickDetection, ShocksAreNumberedAndOtherFlagsIgnored) {
  // The leading offset has no lick to end, and flags 3 and 7 start no lick. The shock onsets at
  // 1000 and 1500 are licks numbered as shocks 1 and 2.
  const TLick lick = Detect({Offset(10), ShockOnset(1000), Offset(1100), {1200, 0, 3}, {1250, 0, 7},
                             Onset(1300), Offset(1350), ShockOnset(1500)});
  EXPECT_EQ(lick.LickCount, 3);
  EXPECT_EQ(lick.ShockCount, 2);
  EXPECT_EQ(lick.Licks[0].Shock, 1);
  EXPECT_EQ(lick.Licks[1].Shock, 0);
  EXPECT_EQ(lick.Licks[2].Shock, 2);
  EXPECT_EQ(lick.Licks[0].Offset, 1100);  // flag 3 is not an offset
  EXPECT_EQ(lick.Blocks[0].Shocks, 2);
}

TEST(LickDetection, BlocksTakeWholeSecondsThenWholeBlocks) {
  // Hour blocks: 3599999 ms lies in block 0, 3600000 in block 1; the lick at
  // 7200000 lies past the two blocks and counts only in the totals.
  const TLick lick = Detect({Onset(3599999), Offset(3600000), Onset(3600000), Onset(7200000)}, 2);
  EXPECT_EQ(lick.LickCount, 3);
  EXPECT_EQ(lick.Blocks[0].Licks, 1);
  EXPECT_EQ(lick.Blocks[1].Licks, 1);
  EXPECT_EQ(lick.Blocks[0].Bouts, 1);
  EXPECT_EQ(lick.Blocks[1].Bouts, 0);  // 3600000 continues the bout that began at 3599999
  EXPECT_EQ(lick.BoutCount, 2);
}

TEST(LickDetection, EventsBeforeTimeZeroBelongToNoBlock) {
  // The shock at -500 ms counts only in the totals; the onset at 100 is 500 ms after the offset at
  // -400, so it opens a bout in block 0.
  const TLick lick = Detect({ShockOnset(-500), Offset(-400), Onset(100)}, 1, 60);
  EXPECT_EQ(lick.LickCount, 2);
  EXPECT_EQ(lick.Blocks[0].Licks, 1);
  EXPECT_EQ(lick.Blocks[0].Shocks, 0);
  EXPECT_EQ(lick.Blocks[0].Bouts, 1);
  // Negative times give block -1, not 0, so they never land in the first block.
  EXPECT_EQ(BlockOfTime(-1, 60), -1);
  EXPECT_EQ(BlockOfTime(59999, 60), 0);
  EXPECT_EQ(BlockOfTime(60000, 60), 1);
}

TEST(LickDetection, OnlyTheFirstRecordCountRecordsAreRead) {
  TLick lick = Detect({Onset(1000), Offset(1100), Onset(5000)});
  lick.RecordCount = 2;
  lick.DetectLicks();
  EXPECT_EQ(lick.LickCount, 1);
  EXPECT_EQ(lick.Records.size(), 3u);
}

}  // namespace
