/*
 * Checks the array reductions and moving averages of Statistics against hand-worked tables. Each
 * case feeds one vector to every reduction, and the float extremes get a float copy of it. Each
 * moving-average case compares every output slot against expected values. Empty input, null
 * pointers and negative counts must return zero or write nothing.
 */
#include "common/stats/Statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct ReductionCase {
  const char* name;
  std::vector<double> values;
  double max, min, mean, sd, sem;
};

TEST(Statistics, ReductionsOverTableOfArrays) {
  const double sd8 = std::sqrt(32.0 / 7.0);
  // The expected SD divides by n-1: for {3, 7, 7, 1} the squares about 4.5 sum to 27, and 27/3 = 9
  // gives SD 3. The SEM is SD/sqrt(n) = 3/2, and one value gives 0 for both.
  const std::vector<ReductionCase> cases = {
      {"empty", {}, 0, 0, 0, 0, 0},
      {"single", {4.5}, 4.5, 4.5, 4.5, 0, 0},
      {"ties keep extremes", {3, 7, 7, 1}, 7, 1, 4.5, 3, 1.5},
      {"worked deviation", {2, 4, 4, 4, 5, 5, 7, 9}, 9, 2, 5, sd8, sd8 / std::sqrt(8.0)},
      {"negatives", {-1, -5, -3}, -1, -5, -3, 2, 2 / std::sqrt(3.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = int(c.values.size());
    const double* v = c.values.data();
    EXPECT_DOUBLE_EQ(ArrayMax(v, n), c.max);
    EXPECT_DOUBLE_EQ(ArrayMin(v, n), c.min);
    EXPECT_DOUBLE_EQ(ArrayMean(v, n), c.mean);
    EXPECT_DOUBLE_EQ(ArraySD(v, n), c.sd);
    EXPECT_DOUBLE_EQ(ArraySEM(v, n), c.sem);
    std::vector<float> f(c.values.begin(), c.values.end());
    EXPECT_FLOAT_EQ(ArrayMaxF(f.data(), n), float(c.max));
    EXPECT_FLOAT_EQ(ArrayMinF(f.data(), n), float(c.min));
  }
}

TEST(Statistics, ExtremesOfNothingReadNothing) {
  // Counts of zero or below return 0 without reading through the pointer, so null is accepted.
  EXPECT_EQ(ArrayMax(nullptr, 0), 0.0);
  EXPECT_EQ(ArrayMin(nullptr, -3), 0.0);
  EXPECT_EQ(ArrayMaxF(nullptr, 0), 0.0f);
  EXPECT_EQ(ArrayMinF(nullptr, 0), 0.0f);
}

struct AverageCase {
  const char* name;
  std::vector<double> source;
  int h;
  std::vector<double> expected;
};

TEST(Statistics, MovingAverageClipsItsWindowAtBothEnds) {
  // A window of h reaches h values each side and is cut at the array's ends, so with h = 1 index 0
  // averages {1, 2} to 1.5; an h of 0 or below copies the source.
  const std::vector<AverageCase> cases = {
      {"h1", {1, 2, 3, 4, 5}, 1, {1.5, 2, 3, 4, 4.5}},
      {"h2", {1, 2, 3, 4, 5}, 2, {2, 2.5, 3, 3.5, 4}},
      {"h0 copies", {5, -1, 2}, 0, {5, -1, 2}},
      {"negative h copies", {5, -1, 2}, -4, {5, -1, 2}},
      {"window wider than array", {1, 2, 3}, 5, {2, 2, 2}},
      {"long middle stretch", {0, 0, 0, 6, 0, 0, 0, 0}, 1, {0, 0, 2, 2, 2, 0, 0, 0}},
      {"single value", {7}, 3, {7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // -99 marks any slot the call leaves unwritten.
    std::vector<double> out(c.source.size(), -99.0);
    MovingAverage(c.source.data(), out.data(), int(c.source.size()), c.h);
    ASSERT_EQ(out.size(), c.expected.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], c.expected[i], 1e-12) << "index " << i;
  }
}

// Values read through an accessor are averaged to the same bits as the
// same values in an array, whatever the window.
TEST(Statistics, MovingAverageOfAnAccessorMatchesTheArrayBitForBit) {
  std::vector<double> source;
  for (int i = 0; i < 57; ++i) source.push_back(0.1 * i * i - 3.7 * i + 1.0 / (i + 3));
  for (int h : {-1, 0, 1, 2, 5, 28, 40}) {
    for (int n : {0, 1, 4, 11, 57}) {
      // Each buffer has one slot past n, so the whole-vector comparison covers that slot as well;
      // n = 0 compares a lone untouched slot.
      std::vector<double> fromArray(size_t(n) + 1, -99.0), fromAccessor(size_t(n) + 1, -99.0);
      MovingAverage(source.data(), fromArray.data(), n, h);
      MovingAverageOf([&](int k) { return source[size_t(k)]; }, fromAccessor.data(), n, h);
      EXPECT_EQ(fromAccessor, fromArray) << "n " << n << ", h " << h;
    }
  }
}

TEST(Statistics, MovingAverageOfNothingWritesNothing) {
  double sentinel = -99.0;
  MovingAverage(nullptr, &sentinel, 0, 2);
  MovingAverage(nullptr, &sentinel, -1, 2);
  EXPECT_EQ(sentinel, -99.0);
}

}  // namespace
