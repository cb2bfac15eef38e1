/*
 * Draws the cage chart's layers from the scene settings, from zones up to beam markers. The beam
 * states of the last replay marker drawn carry over into the beam markers.
 */
#include "ir/ui/CagePainter.h"

#include "ir/model/SubjectData.h"
#include "ir/replay/Replay.h"
#include "ir/ui/CageDrawing.h"
#include "platform/chart/Chart.h"

void PaintCage(TChart& chart, TChartCanvas& canvas, const TCageScene& scene, TBeamStates& beams) {
  if (!scene.AnalysisDone || !scene.Subject || !scene.Replay) return;
  const TSubjectData& s = *scene.Subject;
  const TReplay& replay = *scene.Replay;
  const TCageMap map = CageMapOf(chart);
  if (scene.ZoneGridSet) DrawZoneOverlay(canvas, ZoneOverlay(s.Zones, scene.ZoneStyle, map));
  if (replay.ShowTrace) DrawTraceLines(canvas, TraceSegments(s, replay.Range, scene.Source, map), scene.TraceWidth);
  if (replay.ShowTracePoints) DrawTraceDots(canvas, TraceDots(s, replay.Range, scene.Source, map));
  if (replay.Playing) {
    const TReplayMarker marker =
        ReplayMarker(s, replay.Position, replay.Range, scene.TrailingSeconds, scene.Source, scene.MetalTop, map);
    DrawReplayMarker(canvas, marker, scene.TraceWidth);
    // beams is held by reference, so a marker with a head updates it for this drawing and later
    // ones; without a head, the states from an earlier drawing stay.
    if (marker.Head) beams = marker.Head->Beams;
  }
  if (scene.ShowSensors)
    DrawBeamMarkers(canvas, BeamMarkers(scene.BeamLayout, chart.LeftAxis().Maximum(), s.FloorSensor, s.TopSensor,
                                        beams, scene.ShowTopSensors, map));
}
