#pragma once

#include <array>
#include <string>
#include <vector>

#include "sleep/scoring/Scores.h"

// The scoring parameters of one epoch for the segment information grid: 11
// rows of label and value ("%7.2f"). A ratio whose divisor is 0 reads "-"; a
// value that does not apply (no such epoch or neighbour) is empty, so nothing
// of an earlier epoch stays in the grid.
std::vector<std::array<std::string, 2>> SegmentInfoRows(const std::vector<TSeg>& segs, int epochCount, int epoch);
