#pragma once

#include "group/model/GroupModel.h"

#include <string>
#include <vector>

// One group's line of a group chart: its treatment and the group mean of one
// value per time block (x = block, counted from 0).
struct TGroupLine {
  std::string Title;
  std::vector<double> Means;
};

// The mean of value per block for every group, over the whole cage (zone < 0)
// or one zone. A zone the run does not have gives lines without points.
std::vector<TGroupLine> GroupChartLines(const TDataType& run, int value, int zone);

// Axis ranges that show every point of the lines inside the plot: blocks
// from half a block before the first to half after the last, labelled in
// whole blocks with about a dozen labels at most; values from 0 (or the
// lowest, when below) to a little above the highest.
struct TGroupChartAxes {
  double BlockMinimum = -0.5, BlockMaximum = 0.5, BlockStep = 1;
  double ValueMinimum = 0, ValueMaximum = 1;
};
TGroupChartAxes GroupChartAxes(const std::vector<TGroupLine>& lines);
