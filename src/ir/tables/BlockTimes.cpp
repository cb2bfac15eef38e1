/*
 * Turns an analysis's settings into the clock times at which its blocks start, and into the list
 * of time ranges: "All time blocks" first, then one entry per block.
 */
#include "ir/tables/BlockTimes.h"

#include "common/NumberText.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;

}  // namespace

std::string BlockClockText(const TAnalysisSettings& settings, int64_t block) {
  const int64_t t = settings.StartSecondOfDay + settings.DelaySeconds + block * settings.BlockLength;
  // Wraps any sum into 0..86399. A negative sum also wraps, because in C++ -10 % 86400 is -10, and
  // adding a day before the second % gives 86390, which prints as 23:59:50.
  const int64_t ofDay = (t % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  return FormatC("%02d:%02d:%02d", int(ofDay / 3600), int(ofDay / 60 % 60), int(ofDay % 60));
}

std::vector<std::string> TimeRangeEntries(const TAnalysisSettings& settings, int blockCount) {
  std::vector<std::string> entries;
  entries.reserve(size_t(blockCount > 0 ? blockCount : 0) + 1);
  entries.emplace_back("All time blocks");
  for (int i = 0; i < blockCount; ++i)
    entries.push_back("Block" + std::to_string(i + 1) + ". " + BlockClockText(settings, i));
  return entries;
}
