#pragma once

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
