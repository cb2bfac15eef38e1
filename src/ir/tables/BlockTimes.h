#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ir/tables/AnalysisSettings.h"

// Clock time of the start of block i (0-based): recording start + delay +
// i x block length, in whole seconds modulo a day, "HH:mm:ss".
std::string BlockClockText(const TAnalysisSettings& settings, int64_t block);

// The time ranges offered for the trace, the replay and the 3-D plot:
// "All time blocks", then "Block<n>. <clock time>" for each block.
std::vector<std::string> TimeRangeEntries(const TAnalysisSettings& settings, int blockCount);
