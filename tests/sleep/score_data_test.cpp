/*
 * Tests the scoring range checks and the formatting of results with fixed numbers. CheckScoreRange
 * and ScoreRangeOf turn a delay and a length, given as day, hour, minute and second parts, into a
 * range in seconds and 10-second epochs with its messages. PercentOfTime, BlockLabelRows,
 * BlockAxisLabel and ScoreChartData turn per-block minutes from the fixture builders into
 * percentages, time labels and chart curves.
 */
#include "common/TextTable.h"
#include "fixtures/ScoreResultFixtures.h"
#include "sleep/scoring/ScoreRange.h"
#include "sleep/scoring/ScoreResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kHour = 3600;

TLengthParts Span(int days, int hours, int minutes, int seconds) { return {days, hours, minutes, seconds}; }

// Prints a length as one string, so a mismatch shows every part at once.
std::string Parts(const TLengthParts& p) {
  return std::to_string(p.Days) + "d " + std::to_string(p.Hours) + "h " + std::to_string(p.Minutes) + "m " +
         std::to_string(p.Seconds) + "s";
}

}  // namespace

// The length is cut to the recording minus the delay, never below zero. Exceeds is set only when
// the delay plus the length passes the end: 1 h 30 m + 30 m of a 2 h recording fits exactly, and
// one more second exceeds. With 3 d 5 h 7 s recorded and a 7 s delay, 3 d 5 h remain.
TEST(ScoreRange, CheckAgainstTheRecordingCutsTheLengthToWhatRemains) {
  struct TCase {
    const char* What;
    int Recording;
    TLengthParts Delay, Length;
    bool Exceeds;
    std::string LengthAfter;
  };
  const TCase cases[] = {
      {"a day of a 12-hour recording", 12 * kHour, Span(0, 0, 0, 0), Span(1, 0, 0, 0), true, "0d 12h 0m 0s"},
      {"10 minutes an hour into 2 hours", 2 * kHour, Span(0, 1, 0, 0), Span(0, 0, 10, 0), false, "0d 0h 10m 0s"},
      {"the range ends with the recording", 2 * kHour, Span(0, 1, 30, 0), Span(0, 0, 30, 0), false,
       "0d 0h 30m 0s"},
      {"one second past the end", 2 * kHour, Span(0, 1, 30, 0), Span(0, 0, 30, 1), true, "0d 0h 30m 0s"},
      {"a delay past the end leaves nothing", kHour, Span(0, 2, 0, 0), Span(0, 0, 10, 0), true, "0d 0h 0m 0s"},
      {"no recording", 0, Span(0, 0, 0, 0), Span(0, 0, 10, 0), true, "0d 0h 0m 0s"},
      {"days of remainder", 3 * 86400 + 5 * kHour + 7, Span(0, 0, 0, 7), Span(9, 0, 0, 0), true, "3d 5h 0m 0s"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TScoreRangeCheck check = CheckScoreRange(c.Recording, c.Delay, c.Length);
    EXPECT_EQ(check.Exceeds, c.Exceeds);
    EXPECT_EQ(check.Message, c.Exceeds ? "Analysis range is exceeding recording period" : "");
    EXPECT_EQ(Parts(check.Length), c.LengthAfter);
  }
}

// Epochs are 10 seconds and both ends round down. A 25 s delay starts at epoch 2 and ends at (25 +
// 600) / 10 = 62. One day plus 5 s ends at 86405 / 10 = 8640, an empty range with no message. The
// order message comes before the tens message.
TEST(ScoreRange, RangeInEpochsAndItsMessages) {
  const std::string order = "Start point must be earlier than End point";
  const std::string tens = "Differences between Recording and Analysis start times must be multiples of 10 seconds.";
  struct TCase {
    TLengthParts Delay, Length;
    std::vector<std::string> Messages;
    int StartEpoch, EndEpoch;
  };
  const TCase cases[] = {
      {Span(0, 1, 0, 0), Span(0, 0, 10, 0), {}, 360, 420},
      {Span(0, 0, 0, 25), Span(0, 0, 10, 0), {tens}, 2, 62},
      {Span(0, 0, 0, 20), Span(0, 0, 0, 0), {order}, 2, 2},
      {Span(0, 0, 0, 25), Span(0, 0, 0, 0), {order, tens}, 2, 2},
      {Span(1, 0, 0, 0), Span(0, 0, 0, 5), {}, 8640, 8640},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Parts(c.Delay) + " + " + Parts(c.Length));
    const TScoreRange r = ScoreRangeOf(c.Delay, c.Length);
    EXPECT_EQ(r.Messages, c.Messages);
    EXPECT_EQ(r.RangeStart, r.DelaySeconds);
    EXPECT_EQ(r.RangeEnd - r.RangeStart, r.AnalysisSeconds);
    EXPECT_EQ(r.RangeLength, r.AnalysisSeconds);
    EXPECT_EQ(r.StartEpoch, c.StartEpoch);
    EXPECT_EQ(r.EndEpoch, c.EndEpoch);
    EXPECT_EQ(r.EpochCount, c.EndEpoch - c.StartEpoch);
  }
}

// The block value is in minutes and the first field is the block length in seconds: 30 minutes of
// 3600 s is 50%, and 2.5 of 600 s is 25%.
TEST(ScoreResults, PercentOfTimeIsTheBlocksShareInTheState) {
  const TState half{kHour, {30, 60, 0}};
  EXPECT_DOUBLE_EQ(PercentOfTime(half, 0), 50);
  EXPECT_DOUBLE_EQ(PercentOfTime(half, 1), 100);
  EXPECT_DOUBLE_EQ(PercentOfTime(half, 2), 0);
  EXPECT_DOUBLE_EQ(PercentOfTime(TState{600, {2.5}}, 0), 25);
  // No block length, or no such block: none of the time, not a division.
  EXPECT_DOUBLE_EQ(PercentOfTime(TState{0, {30}}, 0), 0);
  EXPECT_DOUBLE_EQ(PercentOfTime(half, 3), 0);
  EXPECT_DOUBLE_EQ(PercentOfTime(half, -1), 0);
  // A result without the state's list.
  EXPECT_DOUBLE_EQ(PercentOfTime(TResult{}, 2, 0), 0);
}

// Rows are numbered from 1. Real-time labels add the start clock and wrap at midnight, so 22:00
// plus two hours reads 00:00.
TEST(ScoreResults, BlockLabelsInRealAndElapsedTime) {
  TResult hours = HourBlocks({0, 0, 0, 0, 0}, {});
  const auto elapsed = BlockLabelRows(hours, TBlockClock::ElapsedTime, 22 * kHour);
  ASSERT_EQ(elapsed.size(), 5u);
  EXPECT_EQ(elapsed[0], (std::array<std::string, 2>{"1", "00:00"}));
  EXPECT_EQ(elapsed[2], (std::array<std::string, 2>{"3", "02:00"}));
  const auto real = BlockLabelRows(hours, TBlockClock::RealTime, 22 * kHour);
  EXPECT_EQ(real[0][1], "22:00");
  EXPECT_EQ(real[2], (std::array<std::string, 2>{"3", "00:00"}));
  EXPECT_EQ(real[4][1], "02:00");

  // Elapsed hours run on past a day; clock minutes come from a start that is
  // not on the hour.
  TResult quarters;
  // Block 100 of 900 s starts 90000 s in, which is 25 hours and is not wrapped; a 10:50 start plus
  // 900 s reads 11:05.
  quarters.BlockCount = 101;
  quarters.BlockLength = 900;
  EXPECT_EQ(BlockLabelRows(quarters, TBlockClock::ElapsedTime, 0)[100][1], "25:00");
  EXPECT_EQ(BlockLabelRows(quarters, TBlockClock::RealTime, 10 * kHour + 50 * 60)[1][1], "11:05");
  EXPECT_TRUE(BlockLabelRows(TResult{}, TBlockClock::RealTime, 0).empty());
}

// Row 0 is left empty; index i reads row i + 1, from column 0 when the flag is true and column 1
// otherwise.
TEST(ScoreResults, BlockAxisLabelsComeFromTheTableRows) {
  TTextTable table(8, 4);
  for (int row = 1; row < 4; ++row) {
    table.SetCell(0, row, std::to_string(row));
    table.SetCell(1, row, "0" + std::to_string(row) + ":00");
  }
  EXPECT_EQ(BlockAxisLabel(table, true, 0), "1");
  EXPECT_EQ(BlockAxisLabel(table, false, 2), "03:00");
  // Past the rows and for value labels: empty.
  EXPECT_EQ(BlockAxisLabel(table, false, 3), "");
  EXPECT_EQ(BlockAxisLabel(table, true, 500), "");
  EXPECT_EQ(BlockAxisLabel(table, true, -1), "");
}

// Wake comes from the second result's first list, sleep from the first result's second list, and
// active and quiet wake from the third result, filled with zeros up to the three blocks.
TEST(ScoreResults, ChartDataInMinutesAndPercent) {
  TSubject subject;
  subject.FirstResult = HourBlocks({}, {45, 15});
  subject.SecondResult = HourBlocks({15, 45, 30}, {});
  // The third result covers fewer blocks than the second: its curves read 0 there.
  subject.ThirdResult = HourBlocks({10, 30}, {5, 15});

  const TScoreChartData minutes = ScoreChartData(subject, TSummaryUnit::Minutes);
  // The minute axis runs 3 past each end of 0 to 60, and the percent axis 5 past 0 to 100; three
  // blocks still give a block axis of 25.
  EXPECT_DOUBLE_EQ(minutes.ValueMinimum, -3);
  EXPECT_DOUBLE_EQ(minutes.ValueMaximum, 63);
  EXPECT_DOUBLE_EQ(minutes.ValueIncrement, 5);
  EXPECT_EQ(minutes.WakeTitle, "Wake (Minutes)");
  EXPECT_EQ(minutes.SleepTitle, "Sleep (Minutes)");
  EXPECT_EQ(minutes.Wake, (std::vector<TSummaryPoint>{{1, 15}, {2, 45}, {3, 30}}));
  EXPECT_EQ(minutes.ActiveWake, (std::vector<TSummaryPoint>{{1, 10}, {2, 30}, {3, 0}}));
  EXPECT_EQ(minutes.QuietWake, (std::vector<TSummaryPoint>{{1, 5}, {2, 15}, {3, 0}}));
  EXPECT_EQ(minutes.Sleep, (std::vector<TSummaryPoint>{{1, 45}, {2, 15}}));
  EXPECT_DOUBLE_EQ(minutes.BlockMaximum, 25);

  const TScoreChartData percent = ScoreChartData(subject, TSummaryUnit::Percent);
  EXPECT_DOUBLE_EQ(percent.ValueMinimum, -5);
  EXPECT_DOUBLE_EQ(percent.ValueMaximum, 105);
  EXPECT_EQ(percent.WakeTitle, "Wake (% of Time)");
  EXPECT_EQ(percent.SleepTitle, "Sleep (% of Time)");
  // Minutes of a 60-minute block become percent: 15 gives 25, 45 gives 75 and 30 gives 50.
  EXPECT_EQ(percent.Wake, (std::vector<TSummaryPoint>{{1, 25}, {2, 75}, {3, 50}}));
  EXPECT_EQ(percent.Sleep, (std::vector<TSummaryPoint>{{1, 75}, {2, 25}}));

  // Empty results draw nothing; a month of hour blocks widens the block axis.
  EXPECT_TRUE(ScoreChartData(TSubject{}, TSummaryUnit::Percent).Wake.empty());
  // With 720 blocks, the axis reaches one past the count.
  subject.SecondResult = HourBlocks(std::vector<double>(720, 30), {});
  EXPECT_DOUBLE_EQ(ScoreChartData(subject, TSummaryUnit::Percent).BlockMaximum, 721);
}
