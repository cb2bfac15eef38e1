#pragma once

#include <cmath>

// pi and the frequency terms of the filter designs, computed in one way for
// the designs and for their check.

inline constexpr double kBWPi = 3.141592653589793;

// tan(pi f / fs): a frequency pre-warped for the bilinear transform.
inline double BWWarped(double f, double fs) { return std::tan(kBWPi * f / fs); }

// sin(pi (2i + 1) / (4m)): the pole sine of section i of m.
inline double BWSectionSine(int i, int m) { return std::sin(kBWPi * (2 * i + 1) / (4 * m)); }

// cos(pi (f1 + f2) / fs) / cos(pi (f1 - f2) / fs): the band's centre, the
// all-pass parameter of the band transforms.
inline double BWBandCentre(double f1, double f2, double fs) {
  return std::cos(kBWPi * (f1 + f2) / fs) / std::cos(kBWPi * (f1 - f2) / fs);
}
