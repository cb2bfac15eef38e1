#pragma once

#include <vector>

#include "ir/charts/OccupancyPlot.h"
#include "ir/charts/ResultChartData.h"

class TChart;
class TChartSeries;
class TPlot3D;

// Rebuilds a result chart: every series is removed, then the series of data
// are emptied, attached in order and given one point per block (x = block
// index) in their own colour. A cell that was not a number raises its
// conversion error afterwards, so the chart keeps what was read.
void ShowChartData(TChart& chart, const std::vector<TChartSeries*>& seriesTable, const TChartData& data);

// The 3-D plot's matrix, ranges and height from the occupancy picture; the
// lower end of the height range stays.
void ShowOccupancyPlot(TPlot3D& plot, const TOccupancyPlot& picture, double zMinimum);
