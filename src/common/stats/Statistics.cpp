/*
 * Statistics over arrays the caller owns. The four extremes share one scan, and MovingAverage
 * hands its work to the header's MovingAverageOf.
 */
#include "common/stats/Statistics.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename T, typename Better>
T Extreme(const T* values, int n, Better better) {
  if (n < 1) return T(0);
  // Only a strictly better value replaces the result, which keeps the first of several equal
  // values. A NaN compares false, so it is kept only when it stands first.
  T result = values[0];
  for (int i = 1; i < n; ++i)
    if (better(values[i], result)) result = values[i];
  return result;
}

}  // namespace

double ArrayMax(const double* values, int n) {
  return Extreme(values, n, [](double a, double b) { return a > b; });
}

float ArrayMaxF(const float* values, int n) {
  return Extreme(values, n, [](float a, float b) { return a > b; });
}

double ArrayMin(const double* values, int n) {
  return Extreme(values, n, [](double a, double b) { return a < b; });
}

float ArrayMinF(const float* values, int n) {
  return Extreme(values, n, [](float a, float b) { return a < b; });
}

double ArrayMean(const double* values, int n) {
  if (n < 1) return 0.0;
  double sum = 0.0;
  for (int i = 0; i < n; ++i) sum += values[i];
  return sum / n;
}

double ArraySD(const double* values, int n) {
  if (n <= 1) return 0.0;
  const double mean = ArrayMean(values, n);
  double squares = 0.0;
  for (int i = 0; i < n; ++i) squares += (values[i] - mean) * (values[i] - mean);
  // Two passes: the mean first, then the squared deviations from it. For {1, 2, 3}: the mean is 2,
  // the squares sum to 2, and 2 / 2 = 1, so the SD is 1 and the SEM is 1 / sqrt(3) ≈ 0.577.
  return std::sqrt(squares / (n - 1));
}

double ArraySEM(const double* values, int n) {
  if (n <= 1) return 0.0;
  return ArraySD(values, n) / std::sqrt(double(n));
}

void MovingAverage(const double* source, double* destination, int n, int h) {
  MovingAverageOf([source](int k) { return source[k]; }, destination, n, h);
}
