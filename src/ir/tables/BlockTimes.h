#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ir/tables/AnalysisSettings.h"

// Clock time of the start of block i (0-based): recording start + delay +
// i x block length, in whole seconds modulo a day, "HH:mm:ss".
std::string BlockClockText(const TAnalysisSettings& settings, int64_t block);

// Elapsed time as hours and minutes, "%02d:%02d"; the hours run on past 24
// so that blocks a day apart read apart ("96:00").
std::string ElapsedText(int64_t seconds);
// A span of elapsed time, "00:20-00:30".
std::string ElapsedSpanText(int64_t from, int64_t to);

// The time ranges offered for the trace, the replay and the 3-D plot:
// "All time blocks", then "Block<n>. <clock time>" for each block.
std::vector<std::string> TimeRangeEntries(const TAnalysisSettings& settings, int blockCount);
