/*
 * Turns the freezing detector's results into chart values: points for each whole recorded minute,
 * and bars for up to three stages whose percent values are rounded through the table's cell text
 * so each bar matches its cell.
 */
#include "ir/charts/FreezChartData.h"

#include "common/NumberText.h"
#include "common/TextTable.h"
#include "ir/model/Freez.h"
#include "ir/tables/FreezTable.h"

#include <algorithm>

namespace {

// The value as the table prints it, so that a bar's mark reads as its cell.
double AsPrinted(float value) { return TextToFloat(FreezCellText(value)); }

}  // namespace

std::vector<TFreezPoint> MinuteFreezingData(const TFreez& freez) {
  std::vector<TFreezPoint> points;
  // DataLength is in seconds, so 150 gives 2 points. Negative lengths give none, and the count is
  // capped at the table's minute blocks.
  const int minutes = std::clamp(freez.DataLength / 60, 0, TFreez::kMinuteBlocks);
  for (int m = 0; m < minutes; ++m)
    points.push_back({double(m + 1), double(FreezPercent(freez.Minutes[size_t(m)].Freezing, 60)), {}});
  return points;
}

TStageFreezing StageFreezingData(const TFreez& freez, const TTextTable& table, bool percent) {
  TStageFreezing data;
  const int stages = std::clamp(freez.StageCount, 0, 3);
  for (int k = 0; k < stages; ++k) {
    const TFreezBlock& stage = freez.Stages[size_t(k)];
    const double y = percent ? AsPrinted(FreezPercent(stage.Freezing, stage.Length)) : double(stage.BoutCount);
    data.Bars.push_back({double(k + 1), y, table.Cell(0, k + 1)});
  }
  data.Axis = percent ? TValueAxis{"Freezing Time (%)", 100, 10} : TValueAxis{"Freezing Number", 10, 1};
  return data;
}
