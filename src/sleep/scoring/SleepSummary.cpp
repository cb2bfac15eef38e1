/*
 * Summarizes scored epochs per time block of the analysis: CountStates tallies wake, sleep and
 * scored epochs per block, and BuildSleepSummary turns the sleep tally into percent, writes table
 * rows and chart points in percent or minutes, and averages the blocks that hold scored epochs
 * into a mean row. TickLabelOf reads axis labels back from that table.
 */
#include "sleep/scoring/SleepSummary.h"

#include <algorithm>

#include "common/DayDateTime.h"
#include "common/NumberText.h"

namespace {

constexpr int kEpochSeconds = 10;

// Block, Hour and Real Time sit at columns 0 to 2, the values TTickLabel uses as column indexes.
enum TColumn { BlockColumn, HourColumn, RealTimeColumn, WakeColumn, SleepColumn, FinishedColumn, ColumnCount };

// The block's offset from the analysis start in hours; one decimal when it is
// not a whole hour, so that blocks shorter than an hour are told apart.
std::string HourText(int64_t offsetSeconds) {
  // E.g. 7200 s gives "2" and 5400 s gives "1.5".
  if (offsetSeconds % 3600 == 0) return FormatC("%lld", static_cast<long long>(offsetSeconds / 3600));
  return FormatC("%.1f", double(offsetSeconds) / 3600.0);
}

// The clock time at which the block starts: the analysis start plus the
// block's offset, in whole seconds.
std::string ClockText(int64_t startClock, int64_t offsetSeconds) {
  // The double modulo keeps the clock within one day even when the sum is negative; the fields are
  // space-padded, so 9:05 reads " 9: 5".
  const int64_t clock = ((startClock + offsetSeconds) % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  return FormatC("%2d:%2d", int(clock / 3600), int(clock / 60 % 60));
}

double InUnit(double percent, int blockSeconds, TSummaryUnit unit) {
  // Converts percent to minutes: 50% of a 3600 s block is 50 * 3600 / 60 / 100 = 30 minutes.
  return unit == TSummaryUnit::Percent ? percent : percent * blockSeconds * (1.0 / 60) * 0.01;
}

std::string ValueText(double value) { return FormatC("%5.1f", value); }

void CountStates(TScores& scores, int blockCount, int epochsPerBlock) {
  if (blockCount == 0) return;
  // Counting starts at the epoch that holds the delay: a 3600 s delay starts at epoch 360, which
  // goes into block 0.
  const int firstEpoch = std::max(scores.DelaySeconds, 0) / kEpochSeconds;
  // Clamped so that an epoch count above the number of stored states never reads past them.
  const int epochCount = std::clamp<int>(scores.Params.EpochCount(), 0, int(scores.States.size()));
  for (int i = firstEpoch; i < epochCount; ++i) {
    const int block = (i - firstEpoch) / epochsPerBlock;
    // Epochs after the last whole block belong to no block that is shown.
    if (block >= blockCount) break;
    const int8_t state = scores.States[size_t(i)];
    if (state == kWake) ++scores.BlockWake[size_t(block)];
    if (state == kSleep) ++scores.BlockSleep[size_t(block)];
    if (state != kUnscored) ++scores.BlockScored[size_t(block)];
  }
}

}  // namespace

TSleepSummary BuildSleepSummary(TScores& scores, int blockMinutes, TSummaryUnit unit) {
  TSleepSummary summary;
  // Blocks shorter than a minute hold no whole epochs to count; a week is the
  // longest block anybody asks for.
  constexpr int kLongestBlockMinutes = 7 * 24 * 60;
  const int blockSeconds = blockMinutes < 1 ? 0 : std::min(blockMinutes, kLongestBlockMinutes) * 60;
  scores.BlockSeconds = blockSeconds;
  const int epochsPerBlock = blockSeconds / kEpochSeconds;
  const int dataAfterDelay = scores.DataSeconds - scores.DelaySeconds;
  // E.g. 10000 s of data with no delay and 60-minute blocks gives 2 blocks, leaving the last 2800
  // s unshown; a zero block length gives 0 blocks before any division happens.
  const int blockCount = epochsPerBlock > 0 && dataAfterDelay > 0 ? dataAfterDelay / blockSeconds : 0;
  summary.BlockCount = blockCount;

  // Sized one slot beyond the last block; assign also clears the counts of any earlier call.
  scores.BlockWake.assign(size_t(blockCount) + 1, 0.0f);
  scores.BlockSleep.assign(size_t(blockCount) + 1, 0.0f);
  scores.BlockScored.assign(size_t(blockCount) + 1, 0);
  CountStates(scores, blockCount, epochsPerBlock);
  for (int b = 0; b < blockCount; ++b) {
    // Converts the sleep count to percent: 180 sleep epochs in a 3600 s block give 50. Wake is the
    // rest, so the wake count is overwritten.
    const double sleep = double(scores.BlockSleep[size_t(b)]) * kEpochSeconds / blockSeconds * 100;
    scores.BlockSleep[size_t(b)] = float(sleep);
    scores.BlockWake[size_t(b)] = float(100 - sleep);
  }

  TTextTable& table = summary.Table;
  table.SetColCount(ColumnCount);
  table.SetRowCount(blockCount + 3);
  const bool percent = unit == TSummaryUnit::Percent;
  const char* const headers[ColumnCount] = {"Block",
                                            "Hour",
                                            "Real Time",
                                            percent ? "Wake (%)" : "Wake (min)",
                                            percent ? "Sleep (%)" : "Sleep (min)",
                                            "Finished"};
  for (int c = 0; c < ColumnCount; ++c) table.SetCell(c, 0, headers[c]);

  double wakeSum = 0, sleepSum = 0;
  int shownBlocks = 0;
  for (int b = 0; b < blockCount; ++b) {
    const int row = b + 1;
    const double wake = InUnit(scores.BlockWake[size_t(b)], blockSeconds, unit);
    const double sleep = InUnit(scores.BlockSleep[size_t(b)], blockSeconds, unit);
    // Points are added for every block, so an unscored block plots as full wake before the table
    // skips it.
    summary.Wake.push_back({double(b + 1), wake});
    summary.Sleep.push_back({double(b + 1), sleep});
    table.SetCell(BlockColumn, row, FormatC("%d", b + 1));
    const int scored = scores.BlockScored[size_t(b)];
    if (scored == 0) {
      table.SetCell(FinishedColumn, row, "No");
      continue;
    }
    const int64_t offset = int64_t(b) * blockSeconds;
    table.SetCell(HourColumn, row, HourText(offset));
    table.SetCell(RealTimeColumn, row, ClockText(scores.StartClock, offset));
    table.SetCell(WakeColumn, row, ValueText(wake));
    table.SetCell(SleepColumn, row, ValueText(sleep));
    // The block is finished once its scored epochs cover it: 360 scored epochs fill 3600 s.
    table.SetCell(FinishedColumn, row, scored * kEpochSeconds < blockSeconds ? "No" : "Yes");
    // The sums stay in percent and are converted once below, which matches averaging the converted
    // values because InUnit is linear.
    wakeSum += scores.BlockWake[size_t(b)];
    sleepSum += scores.BlockSleep[size_t(b)];
    ++shownBlocks;
  }

  const int meanRow = blockCount + 2;
  table.SetCell(BlockColumn, meanRow, "Mean");
  // The mean of the blocks that have values; with none there is no mean.
  if (shownBlocks > 0) {
    table.SetCell(WakeColumn, meanRow, ValueText(InUnit(wakeSum / shownBlocks, blockSeconds, unit)));
    table.SetCell(SleepColumn, meanRow, ValueText(InUnit(sleepSum / shownBlocks, blockSeconds, unit)));
  }

  summary.XMaximum = blockCount + 0.9;
  summary.YMaximum = percent ? 100 : blockSeconds / 60;
  summary.WakeTitle = percent ? "Wake (% of time)" : "Wake (minutes)";
  summary.SleepTitle = percent ? "Sleep (% of time)" : "Sleep (minutes)";
  return summary;
}

std::string TickLabelOf(const TTextTable& table, TTickLabel mode, int pointIndex) {
  // Row pointIndex + 1 skips the header row.
  return table.Cell(int(mode), pointIndex + 1);
}
