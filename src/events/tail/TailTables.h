#pragma once

#include <vector>

#include "common/TextTable.h"
#include "events/tail/TailData.h"

// The result table: one row per shown block, the "Sum/Mean" row and, when the
// analysis starts at 0, the "Min 1-2" and "Min 3-6" rows; 4 columns, at least
// 25 rows.
TTextTable BuildTailResults(const TData& data);

struct TTailPoint {
  double X = 0, Y = 0;
};

// One point per shown block at x = block number: its immobile seconds, or
// its percent.
std::vector<TTailPoint> TailPlotPoints(const TData& data, bool seconds);
