/*
 * Designs and runs a chain of second-order sections; DesignSections must come first, because
 * FilterSections reads the lists it sizes.
 */
#include "common/signal/BWSecondOrderCascade.h"

#include "common/signal/BWDesignCheck.h"
#include "common/signal/BWTerms.h"

bool TBWSecondOrderCascade::DesignSections(int order, double sampleRate, double cutoff, bool highPass) {
  fs = sampleRate;
  fc = cutoff;
  const bool sound = BWDesignProblem(order, fs, fc).empty();
  m = sound ? order / 2 : 0;
  a = sound ? BWWarped(fc, fs) : 0;
  a2 = a * a;
  for (std::vector<double>* list : {&A, &d1, &d2, &w0, &w1, &w2}) list->assign(size_t(m), 0.0);
  for (int i = 0; i < m; ++i) {
    const double r = BWSectionSine(i, m);
    // For order 2 and fc = fs / 4: a = 1, r = sin(pi / 4) ≈ 0.707 and s ≈ 3.414, so the low-pass
    // gets A ≈ 0.293, d1 = 0 and d2 ≈ -0.172.
    const double s = 2 * a * r + a2 + 1;
    A[size_t(i)] = (highPass ? 1 : a2) / s;
    d1[size_t(i)] = 2 * (1 - a2) / s;
    d2[size_t(i)] = -(a2 - 2 * a * r + 1) / s;
  }
  return sound;
}

void TBWSecondOrderCascade::FilterSections(int n, double* data, double middle) {
  const size_t sections = size_t(m);
  for (int j = 0; j < n; ++j) {
    double x = data[j];
    for (size_t i = 0; i < sections; ++i) {
      const double w = d1[i] * w1[i] + d2[i] * w2[i] + x;
      x = A[i] * (w + middle * w1[i] + w2[i]);
      w2[i] = w1[i];
      w1[i] = w;
      w0[i] = w;
    }
    data[j] = x;
  }
}
