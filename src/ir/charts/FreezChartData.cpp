#include "ir/charts/FreezChartData.h"

#include "common/NumberText.h"
#include "common/TextTable.h"
#include "ir/model/Freez.h"
#include "ir/tables/FreezTable.h"

#include <algorithm>
#include <cmath>

namespace {

// A value axis from 0 that reaches at least its usual maximum and every
// value, with about ten steps of a round size.
TValueAxis CoveringAxis(std::string title, double usualMaximum, double usualStep, double highest) {
  double step = usualStep;
  for (double factor : {2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
    if (highest <= 10 * step) break;
    step = usualStep * factor;
  }
  const double maximum = std::max(usualMaximum, std::ceil(highest / step) * step);
  return {std::move(title), maximum, step};
}

// The value as the table prints it, so that a bar's mark reads as its cell.
double AsPrinted(float value) { return TextToFloat(FreezCellText(value)); }

}  // namespace

TMinuteFreezing MinuteFreezingData(const TFreez& freez, double layoutMinimum, double layoutMaximum) {
  TMinuteFreezing data;
  const int minutes = std::clamp(freez.DataLength / 60, 0, TFreez::kMinuteBlocks);
  for (int m = 0; m < minutes; ++m)
    data.Points.push_back({double(m + 1), double(FreezPercent(freez.Minutes[size_t(m)].Freezing, 60)), {}});
  data.AxisMinimum = layoutMinimum;
  data.AxisMaximum = minutes < layoutMaximum ? layoutMaximum : minutes + 0.2;
  return data;
}

TStageFreezing StageFreezingData(const TFreez& freez, const TTextTable& table, bool percent) {
  TStageFreezing data;
  double highest = 0;
  const int stages = std::clamp(freez.StageCount, 0, 3);
  for (int k = 0; k < stages; ++k) {
    const TFreezBlock& stage = freez.Stages[size_t(k)];
    const double y = percent ? AsPrinted(FreezPercent(stage.Freezing, stage.Length)) : double(stage.BoutCount);
    data.Bars.push_back({double(k + 1), y, table.Cell(0, k + 1)});
    highest = std::max(highest, y);
  }
  data.Axis = percent ? CoveringAxis("Freezing Time (%)", 100, 10, highest)
                      : CoveringAxis("Freezing Number", 10, 1, highest);
  return data;
}
