/*
 * Draws the cage chart's overlays with Qt colours on the chart canvas, from pixel positions
 * computed beforehand; CageMapOf supplies the chart-value-to-pixel mapping through the chart's
 * bottom and left axes. Each function sets the pen and brush it uses, except that DrawTraceDots
 * sets only the pen colour, so its circles take whatever pen width the previous drawing left.
 */
#include "ir/ui/CageDrawing.h"

#include "platform/chart/Chart.h"

#include <QString>

namespace {

// Any value not listed also falls through to black.
QColor MarkerColour(TMarkerColour colour) {
  switch (colour) {
    case TMarkerColour::Red: return Qt::red;
    case TMarkerColour::Green: return Qt::green;
    case TMarkerColour::Yellow: return Qt::yellow;
    case TMarkerColour::Blue: return Qt::blue;
    case TMarkerColour::Black: break;
  }
  return Qt::black;
}

}  // namespace

TCageMap CageMapOf(TChart& chart) {
  TChartAxis* bottom = &chart.BottomAxis();
  TChartAxis* left = &chart.LeftAxis();
  // The lambdas hold pointers to the chart's own axes, so the map must not be used after the chart
  // is gone.
  return {[bottom](double x) { return bottom->CalcPosValue(x); }, [left](double y) { return left->CalcPosValue(y); }};
}

void DrawZoneOverlay(TChartCanvas& canvas, const TZoneOverlay& overlay) {
  canvas.SetPen(Qt::black);
  if (overlay.Hatched)
    canvas.SetBrush(Qt::black, Qt::DiagCrossPattern);
  else
    canvas.SetBrushClear();
  for (const TPixelRect& r : overlay.Rects) canvas.Rectangle(r.X0, r.Y0, r.X1, r.Y1);
  // Cleared again so that the hatch brush does not stay set for the labels or for later drawing.
  canvas.SetBrushClear();
  canvas.SetFontSize(24);
  canvas.SetFontColor(Qt::yellow);
  for (const TZoneLabel& label : overlay.Labels)
    canvas.TextOut(label.X, label.Y, QString::fromStdString(label.Text));
}

void DrawTraceLines(TChartCanvas& canvas, const std::vector<TPixelSegment>& segments, int width) {
  canvas.SetPen(Qt::red, width);
  for (const TPixelSegment& s : segments) canvas.Line(s.From.X, s.From.Y, s.To.X, s.To.Y);
}

void DrawTraceDots(TChartCanvas& canvas, const std::vector<TPixel>& dots) {
  canvas.SetPenColor(Qt::green);
  canvas.SetBrushClear();
  for (const TPixel& d : dots) canvas.Ellipse(d.X - 3, d.Y - 3, d.X + 3, d.Y + 3);
}

void DrawReplayMarker(TChartCanvas& canvas, const TReplayMarker& marker, int width) {
  canvas.SetPen(Qt::red, 1);
  canvas.SetBrush(Qt::red);
  // The trail starts at Start when there is one, otherwise at the first path point; with neither,
  // there is nothing to draw.
  if (marker.Start)
    canvas.MoveTo(marker.Start->X, marker.Start->Y);
  else if (!marker.Path.empty())
    canvas.MoveTo(marker.Path.front().X, marker.Path.front().Y);
  canvas.SetPenWidth(width);
  for (const TPixel& p : marker.Path) canvas.LineTo(p.X, p.Y);
  // Without a head only the trail is drawn.
  if (!marker.Head) return;
  const QColor colour = marker.Head->Rearing ? Qt::red : Qt::green;
  canvas.SetPenColor(colour);
  canvas.SetBrush(colour);
  const TPixel c = marker.Head->Centre;
  // A filled circle reaching 5 pixels on each side of Centre.
  canvas.Ellipse(c.X - 5, c.Y - 5, c.X + 5, c.Y + 5);
}

void DrawBeamMarkers(TChartCanvas& canvas, const std::vector<TBeamMarker>& markers) {
  canvas.SetPen(Qt::black, 1);
  for (const TBeamMarker& m : markers) {
    // Each box is filled with its marker's colour inside a black outline 1 pixel wide.
    canvas.SetBrush(MarkerColour(m.Colour));
    canvas.Rectangle(m.Box.X0, m.Box.Y0, m.Box.X1, m.Box.Y1);
  }
}
