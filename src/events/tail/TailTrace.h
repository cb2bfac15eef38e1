#pragma once

#include <string>
#include <vector>

#include "events/tail/TailData.h"

struct TTracePoint {
  int X = 0, Y = 0;
  bool operator==(const TTracePoint&) const = default;
};

struct TTraceLine {
  TTracePoint From, To;
};

struct TTraceLabel {
  TTracePoint At;  // the text's top left
  std::string Text;
};

// The raw trace's frame in a panel: the frame rectangle (0, 0, Width,
// Height), the plot area PlotWidth x PlotHeight with its origin at (X0, Y0)
// and y growing downward, the axes, the block and level ticks with their
// labels.
struct TTraceLayout {
  int Width = 0, Height = 0;
  int PlotWidth = 0, PlotHeight = 0;
  int X0 = 0, Y0 = 0;
  std::vector<TTraceLine> Lines;  // axes and ticks
  std::vector<TTraceLabel> Labels;

  // The threshold line at a percent of the plot's height.
  TTraceLine ThresholdLine(int percent) const;
};

TTraceLayout TailTraceLayout(int panelWidth, int panelHeight, int blockCount);

// The signal from time 0 to the end of the analysis range as a polyline in
// the layout's plot area, scaled to the analysis's maximum (a flat signal
// lies on the baseline). Where several samples share a pixel column the
// column keeps its first, lowest, highest and last sample, so the picture is
// that of every sample joined, whatever the recording's length.
std::vector<TTracePoint> TailTracePolyline(const TData& data, const TTraceLayout& layout);
