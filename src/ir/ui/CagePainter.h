#pragma once

#include <cstdint>

#include "ir/replay/BeamMarkers.h"
#include "ir/replay/BeamStates.h"
#include "ir/replay/TrackPoint.h"
#include "ir/replay/ZoneOverlay.h"

class TChart;
class TChartCanvas;
class TReplay;
struct TSubjectData;

// What the cage drawing shows, as the locomotion window's controls and
// members hold it.
struct TCageScene {
  const TSubjectData* Subject = nullptr;
  const TReplay* Replay = nullptr;
  bool AnalysisDone = false;
  bool ZoneGridSet = false;
  TZoneOverlayStyle ZoneStyle = TZoneOverlayStyle::Numbers;
  TTrackSource Source = TTrackSource::Smoothed;
  int TraceWidth = 3;
  int32_t TrailingSeconds = 10;
  bool MetalTop = false;
  bool ShowSensors = true;
  bool ShowTopSensors = false;
  TBeamMarkerLayout BeamLayout = kMouseBeamMarkers;
};

// The cage chart's after-draw: nothing before the first analysis; then the
// zones, the trace, its dots, the replay position and the beam markers, each
// over the one before. The beam markers show the states of the last replay
// position drawn, which beams keeps from one drawing to the next.
void PaintCage(TChart& chart, TChartCanvas& canvas, const TCageScene& scene, TBeamStates& beams);
