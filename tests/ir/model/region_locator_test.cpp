#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "ir/model/RegionLocator.h"

namespace {

std::vector<int32_t> Found(TRegionLocator& locator, double x, double y) {
  const std::span<const int32_t> holders = locator.Holders(x, y);
  return {holders.begin(), holders.end()};
}

std::vector<int32_t> EveryRectangleTested(const std::vector<TRectangle>& rectangles, double x, double y) {
  std::vector<int32_t> holders;
  for (size_t r = 0; r < rectangles.size(); ++r)
    if (rectangles[r].Contains(x, y)) holders.push_back(int32_t(r));
  return holders;
}

TRectangle Rect(double x0, double y0, double x1, double y1) {
  TRectangle r;
  r.Set(x0, y0, x1, y1);
  return r;
}

// The window's 8 x 6 occupancy lattice over a 210 x 130 mm cage.
std::vector<TRectangle> Lattice() {
  std::vector<TRectangle> cells;
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 8; ++i) cells.push_back(Rect(i * 210.0 / 8, j * 130.0 / 6, (i + 1) * 210.0 / 8, (j + 1) * 130.0 / 6));
  return cells;
}

// The mouse light-dark layout: a 3 x 3 zone grid whose first two zones are
// replaced by the dark and the light half, which overlap the others.
std::vector<TRectangle> LightDarkOverGrid() {
  std::vector<TRectangle> zones;
  for (int r = 2; r >= 0; --r)
    for (int c = 0; c < 3; ++c) zones.push_back(Rect(c * 70.0, r * 130.0 / 3, c * 70.0 + 70, r * 130.0 / 3 + 130.0 / 3));
  zones[0] = Rect(0, 0, 105, 130.0 / 3);
  zones[1] = Rect(105, 0, 315, 130.0 / 3);
  return zones;
}

struct TLayout {
  const char* name;
  std::vector<TRectangle> rectangles;
};

std::vector<TLayout> Layouts() {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  std::vector<TLayout> layouts = {{"lattice", Lattice()},           {"reversed bounds", Lattice()},
                                  {"overlapping", Lattice()},       {"gap", Lattice()},
                                  {"light-dark", LightDarkOverGrid()}, {"none", {}},
                                  {"odd bounds", {}},               {"too many to list", {}}};
  layouts[1].rectangles[9] = Rect(2 * 210.0 / 8, 130.0 / 6, 210.0 / 8, 2 * 130.0 / 6);
  layouts[2].rectangles[9] = Rect(0, 0, 100, 100);
  layouts[3].rectangles[9] = Rect(30, 30, 40, 40);
  layouts[6].rectangles = {Rect(30, 30, 30, 90), Rect(nan, 0, 50, 50), Rect(0, 0, 50, nan), Rect(-inf, -inf, 40, 40),
                           Rect(20, 20, inf, inf), Rect(-0.0, 0, 10, 10), Rect(0, 0, -inf, 10), Rect(10, 10, 0.0, -0.0)};
  // Hundreds of overlapping rectangles with their own edges each: their
  // lattice is not listed, and testing every one must give the same answers.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> coordinate(-10, 220);
  for (int k = 0; k < 400; ++k)
    layouts[7].rectangles.push_back(Rect(coordinate(random), coordinate(random), coordinate(random), coordinate(random)));
  return layouts;
}

// Points on and beside every edge, outside every edge, NaN and infinite,
// then a random walk; each layout is visited in that order, so lookups start
// from near and from far intervals.
std::vector<std::pair<double, double>> Points(const std::vector<TRectangle>& rectangles) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  std::vector<std::pair<double, double>> points = {{0, 0}, {-0.0, -0.0}, {nan, 10}, {10, nan}, {inf, 10}, {-inf, 10},
                                                   {10, -inf}, {1e300, 5}, {-1e300, 5}};
  std::vector<double> values = {0, 10, 20, 40, 90};
  for (const TRectangle& r : rectangles)
    for (double v : {r.X0, r.X1, r.Y0, r.Y1}) values.insert(values.end(), {v, std::nextafter(v, -inf), std::nextafter(v, inf)});
  for (size_t k = 0; k < values.size(); ++k)
    for (double other : {values[k * 7 % values.size()], 21.0, 65.0, 129.9}) {
      points.push_back({values[k], other});
      points.push_back({other, values[k]});
    }
  std::mt19937 random(5);
  std::normal_distribution<double> step(0, 4);
  std::uniform_real_distribution<double> jump(-10, 220);
  double x = 100, y = 60;
  for (int k = 0; k < 4000; ++k) {
    if (k % 500 == 0) {
      x = jump(random);
      y = jump(random) * 0.65;
    }
    x += step(random);
    y += step(random);
    points.push_back({x, y});
    points.push_back({x, y});  // the same point again
  }
  return points;
}

TEST(RegionLocator, FindsWhatTestingEveryRectangleFinds) {
  for (const TLayout& layout : Layouts()) {
    TRegionLocator locator(layout.rectangles);
    for (const auto& [x, y] : Points(layout.rectangles))
      ASSERT_EQ(Found(locator, x, y), EveryRectangleTested(layout.rectangles, x, y)) << layout.name << " " << x << "," << y;
  }
}

TEST(RegionLocator, HoldersOfSharedBordersAndOverlaps) {
  TRegionLocator zones(LightDarkOverGrid());
  struct Case {
    double x, y;
    std::vector<int32_t> holders;
  } cases[] = {
      {0, 0, {0, 6}},         {104.9, 10, {0, 7}},  {105, 10, {1, 7}}, {140, 10, {1, 8}}, {210, 10, {1}},
      {314.9, 43.3, {1}},     {315, 10, {}},        {70, 43.4, {4}},   {0, 86.67, {}},   {150, 100, {2}},   {-0.0, 50, {3}},
      {209.9, 130, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(zones, c.x, c.y), c.holders) << c.x << "," << c.y;
}

}  // namespace
