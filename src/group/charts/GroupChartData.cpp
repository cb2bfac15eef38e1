/*
 * Turns a group run into chart lines, one per group in run order, and derives axis ranges from
 * those lines; GroupChartAxes only reads the Means, so it works on any lines.
 */
#include "group/charts/GroupChartData.h"

#include <algorithm>
#include <cmath>

std::vector<TGroupLine> GroupChartLines(const TDataType& run, int value, int zone) {
  std::vector<TGroupLine> lines;
  const bool wholeCage = zone < 0;
  const bool hasZone = zone >= 0 && zone < run.ZoneCount;
  for (const TGroup& g : run.Groups) {
    TGroupLine line{g.Treatment, {}};
    // An out-of-range value, or a zone the run lacks, keeps the group's line but leaves it empty,
    // so titles still match groups.
    if (value >= 0 && value < run.ValueCount && (wholeCage || hasZone)) {
      const std::vector<TBlocks>& blocks = wholeCage ? g.Mean.Blocks : g.Mean.Zones[size_t(zone)].Blocks;
      for (const TBlocks& b : blocks) line.Means.push_back(b.Values[size_t(value)]);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

TGroupChartAxes GroupChartAxes(const std::vector<TGroupLine>& lines) {
  TGroupChartAxes axes;
  // Starting at one block and a range of 0 to 0 keeps the axes drawable when every line is empty.
  size_t blocks = 1;
  double low = 0, high = 0;
  for (const TGroupLine& line : lines) {
    blocks = std::max(blocks, line.Means.size());
    for (double y : line.Means) {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  axes.BlockMaximum = double(blocks) - 0.5;
  // Example: 30 blocks give ceil(2.5) = 3, a label every third block; 12 or fewer blocks label
  // every block.
  axes.BlockStep = std::max(1.0, std::ceil(double(blocks) / 12));
  axes.ValueMinimum = low;
  // Headroom of 8% of the span; when all values are equal the span is zero, so the range becomes
  // low to low + 1.
  axes.ValueMaximum = high > low ? high + 0.08 * (high - low) : low + 1;
  return axes;
}
