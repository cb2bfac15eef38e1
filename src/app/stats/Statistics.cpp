/*
 * Summary statistics over caller-owned arrays. The four extreme functions share Extreme with
 * opposite comparisons; ArraySD builds on ArrayMean and ArraySEM on ArraySD. MovingAverage uses
 * ClippedWindowMean at both ends and slides a running sum through the middle.
 */
#include "app/stats/Statistics.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename T, typename Better>
T Extreme(const T* values, int n, Better better) {
  if (n < 1) return T(0);
  T result = values[0];
  // Strict comparison, so a later equal value never replaces an earlier one.
  for (int i = 1; i < n; ++i)
    if (better(values[i], result)) result = values[i];
  return result;
}

// Mean of source[i-h..i+h] cut to 0..n-1, divided by the count actually summed: n=5, i=0, h=2
// averages source[0..2] over 3.
double ClippedWindowMean(const double* source, int n, int i, int h) {
  const int first = std::max(0, i - h);
  const int last = std::min(n - 1, i + h);
  double sum = 0.0;
  for (int k = first; k <= last; ++k) sum += source[k];
  return sum / (last - first + 1);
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
  // Example: {1, 2, 3} has mean 2 and squares 2, and 2 / (3 - 1) gives SD 1.
  return std::sqrt(squares / (n - 1));
}

double ArraySEM(const double* values, int n) {
  if (n <= 1) return 0.0;
  return ArraySD(values, n) / std::sqrt(double(n));
}

void MovingAverage(const double* source, double* destination, int n, int h) {
  if (n <= 0) return;
  h = std::max(h, 0);
  // When the window is wider than the array, as with n=3 and h=2, every value is clipped.
  if (n < 2 * h + 1) {
    for (int i = 0; i < n; ++i) destination[i] = ClippedWindowMean(source, n, i, h);
    return;
  }
  // Head and tail are summed afresh; the middle keeps a running sum so its
  // cost does not grow with the window.
  for (int i = 0; i <= h; ++i) destination[i] = ClippedWindowMean(source, n, i, h);
  const int width = 2 * h + 1;
  double running = 0.0;
  // The sum of source[0..2h] is the full window of index h, which the next loop slides forward one
  // value at a time.
  for (int k = 0; k < width; ++k) running += source[k];
  for (int i = h + 1; i <= n - h - 1; ++i) {
    running = running - source[i - h - 1] + source[i + h];
    destination[i] = running / width;
  }
  for (int i = n - h; i < n; ++i) destination[i] = ClippedWindowMean(source, n, i, h);
}
