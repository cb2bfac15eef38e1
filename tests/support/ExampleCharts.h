#pragma once

#include "platform/chart/Chart.h"
#include "platform/chart/LineSeries.h"

class TPlot3D;

// A week's double-plotted actogram drawn the way the circadian window draws
// one: an inverted day axis, light-dark bars and activity before the series,
// a phase line after. The chart gallery and the README's picture share it.
struct TExampleActogram {
  TExampleActogram();
  TExampleActogram(const TExampleActogram&) = delete;
  TExampleActogram& operator=(const TExampleActogram&) = delete;

  TChart Chart;
  TPointSeries Hours;  // the hour labels' anchors
};

// Two hot spots of time spent on a 10 x 8 cage grid, coloured blue to red.
void FillExampleSurface(TPlot3D& plot);
