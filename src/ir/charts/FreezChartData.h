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
// minute of the table's length; the bottom axis runs from the layout's
// minimum to its maximum, or further when the stages were lengthened.
struct TMinuteFreezing {
  std::vector<TFreezPoint> Points;
  double AxisMinimum = 0, AxisMaximum = 0;
};
TMinuteFreezing MinuteFreezingData(const TFreez& freez, double layoutMinimum, double layoutMaximum);

// One bar per stage at x = 1, 2, 3, labelled with the stage's name from the
// table: freezing in percent of the stage's length, or the number of bouts.
// The values are those the table shows; the value axis starts at 0 and
// reaches 100 % or 10 bouts, further when a value passes it.
struct TStageFreezing {
  std::vector<TFreezPoint> Bars;
  TValueAxis Axis;
};
TStageFreezing StageFreezingData(const TFreez& freez, const TTextTable& table, bool percent);
