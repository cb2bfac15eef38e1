#pragma once

#include <algorithm>

// Statistics over plain arrays shared by every analysis. The caller owns the
// arrays; nothing here allocates, keeps state or reports.

// Largest value; ties keep the first. Returns 0 without reading the array
// when n < 1, so an empty recording never reads past its buffer.
double ArrayMax(const double* values, int n);
float ArrayMaxF(const float* values, int n);

// Smallest value; ties keep the first. Returns 0 when n < 1.
double ArrayMin(const double* values, int n);
float ArrayMinF(const float* values, int n);

// Arithmetic mean; 0 when n < 1.
double ArrayMean(const double* values, int n);

// Sample standard deviation (divisor n - 1); 0 when n <= 1.
double ArraySD(const double* values, int n);

// Standard error of the mean; 0 when n <= 1.
double ArraySEM(const double* values, int n);

// Centred moving average with half window h: destination[i] is the mean of
// source[i - h .. i + h] clipped to the array. Source and destination are
// separate arrays of n values. Writes nothing for n <= 0; h < 0 counts as 0.
void MovingAverage(const double* source, double* destination, int n, int h);

// MovingAverage over values read where they are held: source value k is
// value(k). Every sum and quotient is the same operation in the same order,
// so both give the same bits.
template <typename Value>
void MovingAverageOf(Value value, double* destination, int n, int h) {
  if (n <= 0) return;
  h = std::max(h, 0);
  const auto clippedMean = [&](int i) {
    const int first = std::max(0, i - h);
    const int last = std::min(n - 1, i + h);
    double sum = 0.0;
    for (int k = first; k <= last; ++k) sum += value(k);
    return sum / (last - first + 1);
  };
  if (n < 2 * h + 1) {
    for (int i = 0; i < n; ++i) destination[i] = clippedMean(i);
    return;
  }
  // Head and tail are summed afresh; the middle keeps a running sum so its
  // cost does not grow with the window.
  for (int i = 0; i <= h; ++i) destination[i] = clippedMean(i);
  const int width = 2 * h + 1;
  double running = 0.0;
  for (int k = 0; k < width; ++k) running += value(k);
  for (int i = h + 1; i <= n - h - 1; ++i) {
    running = running - value(i - h - 1) + value(i + h);
    destination[i] = running / width;
  }
  for (int i = n - h; i < n; ++i) destination[i] = clippedMean(i);
}
