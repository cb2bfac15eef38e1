/*
 * Computes the pixel geometry of the raw-trace panel and turns the signal into a polyline in it.
 * TailTraceLayout derives the plot area from the panel's size by fixed margins and adds the frame,
 * the block ticks and the level ticks with their labels. ThresholdLine and TailTracePolyline map
 * values into the same X0, Y0, PlotWidth and PlotHeight, so they need a layout built for the same
 * panel.
 */
#include "events/tail/TailTrace.h"

#include <algorithm>

namespace {

constexpr int kSamplesPerSecond = 100;
constexpr int kLabelPixels = 24;

}  // namespace

TTraceLine TTraceLayout::ThresholdLine(int percent) const {
  // For example, with Y0 549 and PlotHeight 539, a 50 percent threshold is drawn at y = 549 - 269
  // = 280.
  const int y = Y0 - PlotHeight * percent / 100;
  return {{X0, y}, {X0 + PlotWidth, y}};
}

TTraceLayout TailTraceLayout(int panelWidth, int panelHeight, int blockCount) {
  TTraceLayout l;
  // A 900 x 600 panel gives Width 860, Height 599, PlotWidth 815, PlotHeight 539, and a plot
  // running from y 549 up to y 10.
  l.Width = panelWidth - 40;
  l.Height = panelHeight - 1;
  l.PlotWidth = l.Width - 45;
  l.PlotHeight = l.Height - 60;
  l.X0 = 35;
  l.Y0 = l.Height - 50;
  const int right = l.X0 + l.PlotWidth, top = l.Y0 - l.PlotHeight;
  // The frame's four sides: bottom, left, top, right.
  l.Lines = {{{l.X0, l.Y0}, {right, l.Y0}},
             {{l.X0, l.Y0}, {l.X0, top}},
             {{l.X0, top}, {right, top}},
             {{right, l.Y0}, {right, top}}};
  // Integer division leaves the remainder blank at the right: with 815 px and 20 blocks, ticks are
  // 40 px apart and the last one is at 835, short of the edge at 850.
  const int perBlock = blockCount > 0 ? l.PlotWidth / blockCount : 0;
  // Labels at least kLabelPixels apart, so that long ranges stay readable.
  const int labelEvery = perBlock > 0 ? (kLabelPixels + perBlock - 1) / perBlock : 1;
  // With no blocks, or more blocks than pixels, perBlock is 0 and no block ticks are drawn.
  for (int k = 1; k <= blockCount && perBlock > 0; ++k) {
    const int x = l.X0 + k * perBlock;
    l.Lines.push_back({{x, l.Y0}, {x, l.Y0 + 5}});
    if (k % labelEvery == 0) l.Labels.push_back({{x - 4, l.Y0 + 9}, std::to_string(k)});
  }
  l.Labels.push_back({{l.PlotWidth / 2, l.Y0 + 25}, "Minutes"});
  // Truncated, so the tenth tick may fall below the top: with a height of 539 the ticks are 53 px
  // apart and the last one is 530 px above Y0.
  const int perTenth = int(l.PlotHeight * 0.1);
  for (int k = 1; k <= 10; ++k) {
    const int y = l.Y0 - k * perTenth;
    l.Lines.push_back({{l.X0 - 5, y}, {l.X0, y}});
    // The labels 10 to 100 are percent of the plot's height, the same scale ThresholdLine uses.
    l.Labels.push_back({{l.X0 - 25, y - 5}, std::to_string(10 * k)});
  }
  return l;
}

std::vector<TTracePoint> TailTracePolyline(const TData& data, const TTraceLayout& layout) {
  // Counted from time 0, so the part before the analysis start is drawn as well.
  const int64_t wanted = (int64_t(data.StartSecond) + data.AnalysisLength) * kSamplesPerSecond;
  const int64_t n = std::min<int64_t>(wanted, int64_t(data.Samples.size()));
  std::vector<TTracePoint> points;
  // This guard also keeps wanted above zero before xOf divides by it.
  if (n <= 0 || layout.PlotWidth <= 0) return points;
  const double max = data.MaxAmplitude;
  const auto yOf = [&](double sample) {
    // A sample equal to the maximum reaches the top of the plot; 0 lies on the baseline.
    return max > 0 ? int(layout.Y0 - sample / max * layout.PlotHeight) : layout.Y0;
  };
  // The range sets the scale: a signal that ends early fills only its part.
  const auto xOf = [&](int64_t i) { return layout.X0 + int(i * layout.PlotWidth / wanted); };
  // Each pass takes one run of consecutive samples that fall in the same pixel column. With 60,000
  // samples over 815 px, a run is about 74 samples long.
  for (int64_t i = 0; i < n;) {
    const int x = xOf(i);
    const int first = yOf(data.Samples[size_t(i)]);
    int low = first, high = first, last = first;
    for (++i; i < n && xOf(i) == x; ++i) {
      last = yOf(data.Samples[size_t(i)]);
      low = std::min(low, last);
      high = std::max(high, last);
    }
    // Up to four points per column, in the order first, lowest, highest, last. A point is skipped
    // when it equals the one before it in that order.
    points.push_back({x, first});
    if (low != first) points.push_back({x, low});
    if (high != low) points.push_back({x, high});
    if (last != high) points.push_back({x, last});
  }
  return points;
}
