/*
 * Checks two functions. TailTraceLayout places the axes, ticks and labels of a trace panel for a
 * given pixel size and block count. TailTracePolyline reduces a TData signal to points in that
 * layout. X0, Y0 is the plot's bottom-left corner and Y grows downward, so higher levels get
 * smaller Y.
 */
#include "events/tail/TailTrace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A 555-px plot over 6 blocks gives ticks 92 px apart (555 / 6 = 92.5, fraction dropped), the
// first at 35 + 92 = 127. Level ticks are 41 px apart (419 / 10 = 41.9), the last at 429 - 410 =
// 19. The plot spans X 35 to 590 and Y 10 to 429.
TEST(TailTrace, LaysOutA640By480Panel) {
  const TTraceLayout l = TailTraceLayout(640, 480, 6);
  EXPECT_EQ(l.Width, 600);
  EXPECT_EQ(l.Height, 479);
  EXPECT_EQ(l.PlotWidth, 555);
  EXPECT_EQ(l.PlotHeight, 419);
  EXPECT_EQ(l.X0, 35);
  EXPECT_EQ(l.Y0, 429);
  // Four axes, six block ticks 92 px apart, ten level ticks 41 px apart.
  ASSERT_EQ(l.Lines.size(), 4u + 6 + 10);
  EXPECT_EQ(l.Lines[2].From, (TTracePoint{35, 10}));
  EXPECT_EQ(l.Lines[4].From, (TTracePoint{127, 429}));
  EXPECT_EQ(l.Lines[4].To, (TTracePoint{127, 434}));
  EXPECT_EQ(l.Lines[19].From, (TTracePoint{30, 19}));
  ASSERT_EQ(l.Labels.size(), 6u + 1 + 10);
  EXPECT_EQ(l.Labels[0].At, (TTracePoint{123, 438}));
  EXPECT_EQ(l.Labels[5].Text, "6");
  EXPECT_EQ(l.Labels[6].Text, "Minutes");
  EXPECT_EQ(l.Labels[6].At, (TTracePoint{277, 454}));
  EXPECT_EQ(l.Labels[16].Text, "100");
  EXPECT_EQ(l.Labels[16].At, (TTracePoint{10, 14}));
  // The threshold height also drops its fraction: 5 % of 419 is 20.95, so Y is 429 - 20 = 409, and
  // 30 % is 125.7, giving 429 - 125.
  const TTraceLine threshold = l.ThresholdLine(5);
  EXPECT_EQ(threshold.From, (TTracePoint{35, 409}));
  EXPECT_EQ(threshold.To, (TTracePoint{590, 409}));
  EXPECT_EQ(l.ThresholdLine(30).From.Y, 429 - 125);
}

TEST(TailTrace, BlockLabelsThinOutOnLongRanges) {
  // 25 blocks of 22 px: every second block is labelled.
  const TTraceLayout l = TailTraceLayout(640, 480, 25);
  // 555 / 25 = 22.2 gives 22-px ticks, and labelling blocks 2, 4 and so on up to 24 gives twelve
  // block labels before the axis title and the ten level labels.
  EXPECT_EQ(l.Lines.size(), 4u + 25 + 10);
  ASSERT_EQ(l.Labels.size(), 12u + 1 + 10);
  EXPECT_EQ(l.Labels[0].Text, "2");
  EXPECT_EQ(l.Labels[11].Text, "24");
  EXPECT_EQ(TailTraceLayout(640, 480, 1000).Labels.size(), 1u + 10);  // ticks narrower than a pixel
}

// Alternates 0 and max so that each pair of samples spans the full range. MaxAmplitude is set to
// max so the top sample maps to the plot's top edge at Y 10.
TData Signal(int samples, double max) {
  TData data;
  data.Samples.assign(size_t(samples), 0.0);
  for (int i = 1; i < samples; i += 2) data.Samples[size_t(i)] = max;
  data.StartSecond = 120;
  data.AnalysisLength = 240;
  data.MaxAmplitude = float(max);
  return data;
}

// Each column must reach both Y 10, from a max sample, and the baseline Y 429, from a zero sample,
// while using at most four points.
TEST(TailTrace, EveryPixelColumnKeepsItsLowestAndHighestSample) {
  const TTraceLayout l = TailTraceLayout(640, 480, 6);
  const std::vector<TTracePoint> points = TailTracePolyline(Signal(36000, 800), l);
  // 36000 samples over 555 columns: each column spans the whole height.
  EXPECT_LE(points.size(), 4u * 555);
  EXPECT_EQ(points.front(), (TTracePoint{35, 429}));
  EXPECT_TRUE(std::is_sorted(points.begin(), points.end(),
                             [](const TTracePoint& a, const TTracePoint& b) { return a.X < b.X; }));
  for (int x = 35; x < 35 + 555; ++x) {
    int low = 1000, high = -1;
    for (const TTracePoint& p : points)
      if (p.X == x) low = std::min(low, p.Y), high = std::max(high, p.Y);
    ASSERT_EQ(low, 10) << x;
    ASSERT_EQ(high, 429) << x;
  }
}

TEST(TailTrace, AFlatSignalLiesOnTheBaselineAndAShortOneStopsAtItsEnd) {
  const TTraceLayout l = TailTraceLayout(640, 480, 6);
  const std::vector<TTracePoint> flat = TailTracePolyline(Signal(36000, 0), l);
  ASSERT_FALSE(flat.empty());
  for (const TTracePoint& p : flat) ASSERT_EQ(p.Y, 429);
  // One second of a 360-s range: the first two columns only.
  const std::vector<TTracePoint> shortOne = TailTracePolyline(Signal(100, 800), l);
  // At 555 px over 360 s, one second covers about 1.5 px. The 100 samples therefore fall in
  // columns 35 and 36, alternating between baseline and top.
  const std::vector<TTracePoint> expected = {{35, 429}, {35, 10}, {35, 429}, {36, 10}, {36, 429}, {36, 10}};
  EXPECT_EQ(shortOne, expected);
  EXPECT_TRUE(TailTracePolyline(TData(), l).empty());  // nothing analysed yet
}

}  // namespace
