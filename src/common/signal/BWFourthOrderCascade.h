#pragma once

#include <vector>

// What the Butterworth band-pass and band-stop filters share: m = order / 4
// fourth-order sections, the low-pass prototype transformed to the band in
// the digital domain. With f1 the upper band edge and f2 the lower,
//   a = cos(pi (f1 + f2) / fs) / cos(pi (f1 - f2) / fs),  b = tan(pi (f1 - f2) / fs).
// Section i has
//   w0 = d1 w1 + d2 w2 + d3 w3 + d4 w4 + x,  y = A (w0 - n1 w1 + n2 w2 - n1 w3 + w4)
// with n1 = 0 and n2 = -2 for the band-pass, n1 = 4a and n2 = 4 a2 + 2 for
// the band-stop; its output is the next section's input.
//
// Designing sizes every list, so filtering allocates nothing. A refused
// design leaves no sections: filtering then passes the data unchanged.
class TBWFourthOrderCascade {
 public:
  int m = 0;       // number of sections
  double fs = 0;   // sample rate (Hz)
  double f1 = 0;   // upper band edge (Hz)
  double f2 = 0;   // lower band edge (Hz)
  double a = 0;
  double a2 = 0;   // a * a
  double b = 0;
  double b2 = 0;   // b * b
  double n1 = 0, n2 = 0;  // numerator coefficients of every section
  std::vector<double> A, d1, d2, d3, d4;   // per section: gain and feedback
  std::vector<double> w0, w1, w2, w3, w4;  // per section: state

 protected:
  TBWFourthOrderCascade() = default;
  // The section gain is b2 / s for the band-pass and 1 / s for the band-stop.
  bool DesignSections(int order, double sampleRate, double upperEdge, double lowerEdge, bool bandStop);
  void FilterSections(int n, double* data);
};
