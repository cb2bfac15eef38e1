#pragma once

#include <vector>

#include "ir/replay/BeamMarkers.h"
#include "ir/replay/CageMap.h"
#include "ir/replay/ReplayMarker.h"
#include "ir/replay/TracePicture.h"
#include "ir/replay/ZoneOverlay.h"

class TChart;
class TChartCanvas;

// The cage chart's own drawing, done on its canvas after it has drawn
// itself: each function draws what the GUI-free cage drawing computed.

// Chart values to pixels of whatever the chart is drawing into.
TCageMap CageMapOf(TChart& chart);

// Black outlines, or the dark box hatched; labels in yellow at 24 points.
void DrawZoneOverlay(TChartCanvas& canvas, const TZoneOverlay& overlay);
// Red lines of the given width.
void DrawTraceLines(TChartCanvas& canvas, const std::vector<TPixelSegment>& segments, int width);
// Green circles of 7 pixels around each dot.
void DrawTraceDots(TChartCanvas& canvas, const std::vector<TPixel>& dots);
// The trailing trace in red, the animal at its head in red while it rears,
// green otherwise.
void DrawReplayMarker(TChartCanvas& canvas, const TReplayMarker& marker, int width);
void DrawBeamMarkers(TChartCanvas& canvas, const std::vector<TBeamMarker>& markers);
