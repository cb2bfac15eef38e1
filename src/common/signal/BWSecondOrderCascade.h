#pragma once

#include <vector>

// What the Butterworth low-pass and high-pass filters share: m = order / 2
// second-order sections from the bilinear transform of the analogue
// prototype, the cut-off pre-warped (a = tan(pi fc / fs)). Section i has
//   w0 = d1 w1 + d2 w2 + x,  y = A (w0 + middle w1 + w2)
// with middle 2 for the low-pass and -2 for the high-pass; its output is the
// next section's input.
//
// Designing sizes every list, so filtering allocates nothing. A refused
// design leaves no sections: filtering then passes the data unchanged.
class TBWSecondOrderCascade {
 public:
  int m = 0;         // number of sections
  double fs = 0;     // sample rate (Hz)
  double fc = 0;     // cut-off frequency (Hz)
  double a = 0;      // tan(pi fc / fs)
  double a2 = 0;     // a * a
  std::vector<double> A, d1, d2;  // per section: gain and feedback
  std::vector<double> w0, w1, w2;  // per section: state

 protected:
  TBWSecondOrderCascade() = default;
  // The section gain is a2 / s for the low-pass and 1 / s for the high-pass.
  bool DesignSections(int order, double sampleRate, double cutoff, bool highPass);
  void FilterSections(int n, double* data, double middle);
};
