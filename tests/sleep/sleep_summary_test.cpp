/*
 * Tests the sleep summary built from scores over a set analysis range. SetAnalysisRange stores on
 * TScores the delay, the analysis length and the clock time where analysis starts, and returns
 * false when delay plus length runs past the data. BuildSleepSummary reads those fields, so the
 * range is set first. It splits the range into blocks of the given minutes and returns a table of
 * header, one row per block, a blank row and a mean row, along with chart points and axis ranges,
 * and it fills the per-block fields of the scores. TickLabelOf takes axis labels from the table's
 * columns.
 */
#include "sleep/scoring/SleepSummary.h"

#include <gtest/gtest.h>

#include "sleep/scoring/AnalysisRange.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

// Four hours from 22:30:00 at one epoch per 10 s, laid out in hours:
// hour 0 all wake; hour 1: 72 sleep, then wake; hour 2 all sleep; hour 3:
// 108 sleep, 200 wake, then 52 unscored epochs.
constexpr int kEpochs = 1440;

TScores FourHours() {
  TScores scores;
  // Sized with the padding beyond the epochs; everything starts unscored. Hour 3 fills 108 + 200 =
  // 308 epochs, which leaves 1388..1439 unscored.
  scores.States.assign(kEpochs + kStatePadding, kUnscored);
  auto fill = [&](int from, int count, int8_t state) {
    for (int i = from; i < from + count; ++i) scores.States[size_t(i)] = state;
  };
  fill(0, 360, kWake);
  fill(360, 72, kSleep);
  fill(432, 288, kWake);
  fill(720, 360, kSleep);
  fill(1080, 108, kSleep);
  fill(1188, 200, kWake);
  // The recording's epoch count goes into the parameter block as well.
  scores.Params.Set(TScoreParams::kEpochCount, kEpochs);
  return scores;
}

TPiezoHeader StartingAt(int hour, int minute, int second) {
  // Only the clock fields are set; the rest keep the header's defaults.
  TPiezoHeader header;
  header.Hour = hour;
  header.Minute = minute;
  header.Second = second;
  return header;
}

// The analysis range as the window sets it: a delay, the whole recording as length.
bool WithDelay(TScores& scores, const TLengthParts& delay) {
  // Length parts run days, hours, minutes, seconds (see the last test: {1,0,0,20} is 86420 s), so
  // the length is 4 h over 14400 s of data.
  return SetAnalysisRange(scores, kEpochs * 10, StartingAt(22, 30, 0), delay, {0, 4, 0, 0});
}

TRows RowsOf(const TTextTable& table) {
  TRows rows;
  for (int r = 0; r < table.RowCount(); ++r) {
    rows.emplace_back();
    // Cell takes column then row.
    for (int c = 0; c < table.ColCount(); ++c) rows.back().push_back(table.Cell(c, r));
  }
  return rows;
}

const std::vector<std::string> kPercentHeader = {"Block", "Hour", "Real Time", "Wake (%)", "Sleep (%)", "Finished"};
const std::vector<std::string> kMinuteHeader = {"Block", "Hour", "Real Time", "Wake (min)", "Sleep (min)", "Finished"};
const std::vector<std::string> kEmptyRow(6, "");

}  // namespace

TEST(SleepSummary, HourBlocksInPercentAndMinutes) {
  TScores scores = FourHours();
  ASSERT_TRUE(WithDelay(scores, {}));  // 4 h from the start lies within the data
  struct TCase {
    TSummaryUnit Unit;
    TRows Rows;
  };
  const TCase cases[] = {
      {TSummaryUnit::Percent,
       {kPercentHeader,
        {"1", "0", "22:30", "100.0", "  0.0", "Yes"},
        {"2", "1", "23:30", " 80.0", " 20.0", "Yes"},
        {"3", "2", " 0:30", "  0.0", "100.0", "Yes"},
        // Unscored epochs count as wake; the block is not finished.
        {"4", "3", " 1:30", " 70.0", " 30.0", "No"},
        kEmptyRow,
        {"Mean", "", "", " 62.5", " 37.5", ""}}},
      {TSummaryUnit::Minutes,
       {kMinuteHeader,
        {"1", "0", "22:30", " 60.0", "  0.0", "Yes"},
        {"2", "1", "23:30", " 48.0", " 12.0", "Yes"},
        {"3", "2", " 0:30", "  0.0", " 60.0", "Yes"},
        {"4", "3", " 1:30", " 42.0", " 18.0", "No"},
        kEmptyRow,
        {"Mean", "", "", " 37.5", " 22.5", ""}}},
  };
  for (const TCase& c : cases) {
    const TSleepSummary summary = BuildSleepSummary(scores, 60, c.Unit);
    EXPECT_EQ(summary.BlockCount, 4);
    EXPECT_EQ(RowsOf(summary.Table), c.Rows);
  }
  EXPECT_EQ(scores.BlockSeconds, 3600);
  // Four filled blocks and a fifth entry of 0; hour 3 counts only its 308 scored epochs.
  EXPECT_EQ(scores.BlockScored, (std::vector<int>{360, 360, 360, 308, 0}));
  EXPECT_FLOAT_EQ(scores.BlockSleep[1], 20.0f);
  EXPECT_FLOAT_EQ(scores.BlockWake[3], 70.0f);
}

TEST(SleepSummary, HalfHourBlocksShowTheirOwnOffsetsAndStartTimes) {
  TScores scores = FourHours();
  WithDelay(scores, {});
  const TSleepSummary summary = BuildSleepSummary(scores, 30, TSummaryUnit::Percent);
  const TRows expected = {kPercentHeader,
                          {"1", "0", "22:30", "100.0", "  0.0", "Yes"},
                          {"2", "0.5", "23: 0", "100.0", "  0.0", "Yes"},
                          {"3", "1", "23:30", " 60.0", " 40.0", "Yes"},
                          {"4", "1.5", " 0: 0", "100.0", "  0.0", "Yes"},
                          {"5", "2", " 0:30", "  0.0", "100.0", "Yes"},
                          {"6", "2.5", " 1: 0", "  0.0", "100.0", "Yes"},
                          {"7", "3", " 1:30", " 40.0", " 60.0", "Yes"},
                          {"8", "3.5", " 2: 0", "100.0", "  0.0", "No"},
                          kEmptyRow,
                          {"Mean", "", "", " 62.5", " 37.5", ""}};
  EXPECT_EQ(RowsOf(summary.Table), expected);
}

TEST(SleepSummary, ADelayShiftsTheBlocksAndTheirClockTimes) {
  TScores scores = FourHours();
  // A 30-minute delay starts at epoch 180, and 30 min + 4 h passes 14400 s, so false is returned,
  // yet the range is still applied: 22:30 + 30 min is 23:00.
  EXPECT_FALSE(WithDelay(scores, {0, 0, 30, 0}));  // 30 min + 4 h runs past the data
  EXPECT_EQ(scores.StartClock, 23 * 3600);
  const TSleepSummary summary = BuildSleepSummary(scores, 60, TSummaryUnit::Percent);
  // 3.5 hours after the delay: three whole blocks, from epoch 180.
  const TRows expected = {kPercentHeader,
                          {"1", "0", "23: 0", " 80.0", " 20.0", "Yes"},
                          {"2", "1", " 0: 0", " 50.0", " 50.0", "Yes"},
                          {"3", "2", " 1: 0", " 20.0", " 80.0", "Yes"},
                          kEmptyRow,
                          {"Mean", "", "", " 50.0", " 50.0", ""}};
  EXPECT_EQ(RowsOf(summary.Table), expected);

  // 7 s: counting starts at epoch 0, the block count uses the 7 s.
  WithDelay(scores, {0, 0, 0, 7});
  const TSleepSummary seven = BuildSleepSummary(scores, 60, TSummaryUnit::Percent);
  EXPECT_EQ(seven.BlockCount, 3);
  EXPECT_EQ(seven.Table.Cell(4, 2), " 20.0");
  EXPECT_EQ(seven.Table.Cell(2, 1), "22:30");
}

TEST(SleepSummary, ADelayAtOrPastTheEndOfTheDataGivesAnEmptySummary) {
  // A delay of exactly 4 h, 5 h and 100 days leaves no data at all.
  for (const TLengthParts delay : {TLengthParts{0, 4, 0, 0}, TLengthParts{0, 5, 0, 0}, TLengthParts{100, 0, 0, 0}}) {
    TScores scores = FourHours();
    WithDelay(scores, delay);
    const TSleepSummary summary = BuildSleepSummary(scores, 60, TSummaryUnit::Percent);
    EXPECT_EQ(summary.BlockCount, 0);
    EXPECT_EQ(RowsOf(summary.Table), (TRows{kPercentHeader, kEmptyRow, {"Mean", "", "", "", "", ""}}));
    EXPECT_TRUE(summary.Wake.empty());
    EXPECT_TRUE(summary.Sleep.empty());
    // The x range is 0.1 to block count + 0.9, so with no blocks it ends at 0.9.
    EXPECT_DOUBLE_EQ(summary.XMaximum, 0.9);
  }
}

TEST(SleepSummary, ABlockShorterThanAMinuteGivesAnEmptySummary) {
  // Zero and negative block lengths give no blocks in place of a division by them.
  for (const int minutes : {0, -1, -60}) {
    TScores scores = FourHours();
    WithDelay(scores, {0, 0, 0, 0});
    const TSleepSummary summary = BuildSleepSummary(scores, minutes, TSummaryUnit::Minutes);
    EXPECT_EQ(summary.BlockCount, 0) << minutes;
    EXPECT_EQ(RowsOf(summary.Table), (TRows{kMinuteHeader, kEmptyRow, {"Mean", "", "", "", "", ""}})) << minutes;
    EXPECT_TRUE(summary.Wake.empty());
    EXPECT_DOUBLE_EQ(summary.YMaximum, 0);
  }
}

TEST(SleepSummary, ChartPointsTitlesAndRanges) {
  TScores scores = FourHours();
  WithDelay(scores, {});
  const TSleepSummary percent = BuildSleepSummary(scores, 60, TSummaryUnit::Percent);
  // X is the 1-based block number, Y the table's value for that block.
  EXPECT_EQ(percent.Wake, (std::vector<TSummaryPoint>{{1, 100}, {2, 80}, {3, 0}, {4, 70}}));
  EXPECT_EQ(percent.Sleep, (std::vector<TSummaryPoint>{{1, 0}, {2, 20}, {3, 100}, {4, 30}}));
  EXPECT_DOUBLE_EQ(percent.XMinimum, 0.1);
  // 0.1 and 4 + 0.9 leave room around the four points.
  EXPECT_DOUBLE_EQ(percent.XMaximum, 4.9);
  EXPECT_DOUBLE_EQ(percent.YMaximum, 100);
  EXPECT_EQ(percent.WakeTitle, "Wake (% of time)");
  EXPECT_EQ(percent.SleepTitle, "Sleep (% of time)");

  const TSleepSummary minutes = BuildSleepSummary(scores, 30, TSummaryUnit::Minutes);
  ASSERT_EQ(minutes.Sleep.size(), 8u);
  // Index 2 is the third half-hour block, 40 % sleep: 12 of 30 minutes.
  EXPECT_DOUBLE_EQ(minutes.Sleep[2].X, 3);
  EXPECT_NEAR(minutes.Sleep[2].Y, 12, 1e-4);  // 40 % of 30 min
  EXPECT_NEAR(minutes.Wake[2].Y, 18, 1e-4);
  // In minutes the y range ends at the block length, here 30.
  EXPECT_DOUBLE_EQ(minutes.YMaximum, 30);
  EXPECT_EQ(minutes.WakeTitle, "Wake (minutes)");
  EXPECT_EQ(minutes.SleepTitle, "Sleep (minutes)");
}

TEST(SleepSummary, TickLabelsComeFromTheTableColumnOfTheMode) {
  TScores scores = FourHours();
  WithDelay(scores, {});
  const TTextTable table = BuildSleepSummary(scores, 30, TSummaryUnit::Percent).Table;
  EXPECT_EQ(TickLabelOf(table, TTickLabel::Block, 3), "4");
  EXPECT_EQ(TickLabelOf(table, TTickLabel::ElapsedTime, 3), "1.5");
  EXPECT_EQ(TickLabelOf(table, TTickLabel::RealTime, 3), " 0: 0");
  EXPECT_EQ(TickLabelOf(table, TTickLabel::RealTime, 20), "");
}

TEST(AnalysisRange, StartClockAndSpans) {
  TScores scores;
  // A one-day-and-20-second delay from 23:59:50 gives StartClock 86390 + 86420; the value is not
  // taken modulo a day.
  EXPECT_TRUE(SetAnalysisRange(scores, 90000, StartingAt(23, 59, 50), {1, 0, 0, 20}, {0, 0, 1, 0}));
  EXPECT_EQ(scores.DelaySeconds, 86420);
  EXPECT_EQ(scores.AnalysisSeconds, 60);
  EXPECT_EQ(scores.AnalysisEnd, 86480);
  EXPECT_EQ(scores.RecStartClock, 86390);
  EXPECT_EQ(scores.StartClock, 86390 + 86420);

  EXPECT_TRUE(SetAnalysisRange(scores, 3600, StartingAt(8, 0, 0), {}, {0, 1, 0, 0}));
  // With 10 s of delay, one hour no longer fits in the one-hour recording.
  EXPECT_FALSE(SetAnalysisRange(scores, 3600, StartingAt(8, 0, 0), {0, 0, 0, 10}, {0, 1, 0, 0}));
  // Start words that name no time of day count as midnight.
  SetAnalysisRange(scores, 3600, StartingAt(2147483647, 99, -1), {0, 0, 10, 0}, {});
  EXPECT_EQ(scores.RecStartClock, 0);
  EXPECT_EQ(scores.StartClock, 600);
}
