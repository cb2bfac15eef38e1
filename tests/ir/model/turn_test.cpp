#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "ir/model/2DObject.h"

namespace {

TEST(Turn, HeadingChangeTable) {
  struct Case {
    double d, positive, negative;
  } cases[] = {
      {0, 0, 0},     {45, 45, 0},     {89.5, 89.5, 0}, {90, 0, -90},    {135, 0, -45},
      {180, 0, 0},   {200, 20, 0},    {270, 90, 0},    {300, 0, -60},   {359, 0, -1},
      {-45, 0, -45}, {-90, 90, 0},    {-135, 45, 0},   {-180, 0, 0},    {-200, 0, -20},
      {-270, 0, -90}, {-300, 60, 0},
  };
  for (const auto& c : cases) {
    double p = -1, n = -1;
    TurnFromHeadingChange(c.d, p, n);
    EXPECT_EQ(p, c.positive) << c.d;
    EXPECT_EQ(n, c.negative) << c.d;
  }
}

// Turns at the middle of three points; pi is 3.1415926, so right angles come
// out a few millionths of a degree off.
TEST(Turn, CornersOfATrack) {
  struct Case {
    const char* name;
    T2DPoint prev, here, next;
    double turn;
  } cases[] = {
      {"straight", {0, 0}, {10, 0}, {20, 0}, 0},
      {"reversal", {0, 0}, {10, 0}, {0, 0}, 0},
      {"45 degrees left", {0, 0}, {10, 0}, {20, 10}, 45},
      {"right angle left", {0, 0}, {10, 0}, {10, 10}, -90},
      {"right angle right", {0, 0}, {10, 0}, {10, -10}, 90},
      {"standing still keeps the heading", {10, 0}, {10, 0}, {10, 0}, 0},
  };
  for (const auto& c : cases) {
    T2DObject o;
    o.X = c.here.X;
    o.Y = c.here.Y;
    o.PrevPoint = c.prev;
    o.NextPoint = c.next;
    o.TurnAngle();
    EXPECT_NEAR(o.Turn, c.turn, 1e-5) << c.name;
    EXPECT_EQ(o.Turn, o.TurnPositive + o.TurnNegative) << c.name;
  }
}

TEST(Turn, ShortStepsKeepTheHeading) {
  T2DObject o;
  o.PrevPoint = {0, 0};
  o.X = 10;
  o.NextPoint = {10, 10};
  o.TurnAngle();
  EXPECT_NEAR(o.HeadingIn, 0, 1e-9);
  EXPECT_NEAR(o.HeadingOut, 90, 1e-5);
  // Rounding noise below 1e-6 mm is no step: both headings stay.
  o.PrevPoint = {10, 10 - 4e-7};
  o.X = 10;
  o.Y = 10;
  o.NextPoint = {10 + 4e-7, 10};
  o.TurnAngle();
  EXPECT_NEAR(o.HeadingIn, 0, 1e-9);
  EXPECT_EQ(o.HeadingOut, o.HeadingIn);
  EXPECT_EQ(o.Turn, 0);
}

// Walking a track with the heading out of each point reused as the heading
// into the next gives, bit for bit, the headings and turns of TurnAngle at
// every point: steps of rounding noise, standing still and steps of -0 on
// one axis included.
TEST(Turn, ReusedHeadingsAreTurnAnglesHeadings) {
  const std::vector<T2DPoint> track = {{10, 10}, {10, 10},       {20, 10},  {20, 10 + 4e-7}, {20, -0.0},
                                       {20, 0},  {30, 0},        {30, 0},   {-0.0, 5},       {0, 5},
                                       {0, 15},  {5e-7, 15},     {12, 3.5}, {12, 3.5},       {11.9, 3.6}};
  T2DObject o;
  double out = StepHeading(track[0], track[1], o.HeadingIn);
  for (size_t i = 1; i + 1 < track.size(); ++i) {
    o.PrevPoint = track[i - 1];
    o.X = track[i].X;
    o.Y = track[i].Y;
    o.NextPoint = track[i + 1];
    o.TurnAngle();
    const double in = out;
    out = StepHeading(track[i], track[i + 1], in);
    const TTurn turn = TurnBetween(in, out);
    EXPECT_EQ(std::bit_cast<uint64_t>(o.HeadingIn), std::bit_cast<uint64_t>(in)) << i;
    EXPECT_EQ(std::bit_cast<uint64_t>(o.HeadingOut), std::bit_cast<uint64_t>(out)) << i;
    EXPECT_EQ(std::bit_cast<uint64_t>(o.Turn), std::bit_cast<uint64_t>(turn.Total)) << i;
    EXPECT_EQ(std::bit_cast<uint64_t>(o.TurnPositive), std::bit_cast<uint64_t>(turn.Positive)) << i;
  }
}

// Remembered headings have the bits of new ones, for more steps than the
// memo holds, steps met again after others pushed them out, and steps that
// differ only in the sign of a zero.
TEST(Turn, RememberedHeadingsAreNewHeadings) {
  std::vector<std::pair<double, double>> steps = {{0, -0.0}, {-0.0, 0}, {-0.0, -0.0}, {5, -0.0}, {5, 0}, {-5, 0}, {-5, -0.0}};
  std::mt19937 random(3);
  std::uniform_int_distribution<int> beams(-40, 40);
  for (int k = 0; k < 20000; ++k) steps.push_back({beams(random) * 27.8 / 5, beams(random) * 24.0 / 5});
  THeadingMemo memo;
  for (int round = 0; round < 2; ++round)
    for (const auto& [dx, dy] : steps) {
      const T2DPoint from{12.5, 40.0}, to{12.5 + dx, 40.0 + dy};
      ASSERT_EQ(std::bit_cast<uint64_t>(StepHeading(from, to, 7.0, &memo)),
                std::bit_cast<uint64_t>(StepHeading(from, to, 7.0)))
          << dx << "," << dy;
      ASSERT_EQ(std::bit_cast<uint64_t>(memo.Heading(dx, dy)), std::bit_cast<uint64_t>(StepHeading({0, 0}, {dx, dy}, 0.0)))
          << dx << "," << dy;
    }
}

}  // namespace
