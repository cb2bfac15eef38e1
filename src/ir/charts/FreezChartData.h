#pragma once

#include "ir/charts/ResultChartData.h"

#include <string>
#include <vector>

class TTextTable;
struct TFreez;

// The freezing window's two charts, from the detector's results.

struct TFreezPoint {
  double X = 0;
  double Y = 0;
  std::string Label;
  bool operator==(const TFreezPoint&) const = default;
};

// Freezing per minute in percent of the minute, at x = 1, 2, ... for each
// minute of the table's length.
std::vector<TFreezPoint> MinuteFreezingData(const TFreez& freez);

// One bar per stage at x = 1, 2, 3, labelled with the stage's name from the
// table: freezing in percent of the stage's length, or the number of bouts.
// The values are those the table shows; the value axis runs from 0 to 100 %
// in steps of 10, or to 10 bouts in steps of 1.
struct TStageFreezing {
  std::vector<TFreezPoint> Bars;
  TValueAxis Axis;
};
TStageFreezing StageFreezingData(const TFreez& freez, const TTextTable& table, bool percent);
