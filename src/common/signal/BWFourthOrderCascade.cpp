/*
 * Designs and runs a chain of fourth-order band sections. DesignSections validates the band,
 * stores its terms, fills each section's gain and feedback, and zeroes the section's state.
 * FilterSections then passes every sample through the sections in turn, keeping their state
 * between calls.
 */
#include "common/signal/BWFourthOrderCascade.h"

#include "common/signal/BWDesignCheck.h"
#include "common/signal/BWTerms.h"

bool TBWFourthOrderCascade::DesignSections(int order, double sampleRate, double upperEdge, double lowerEdge,
                                           bool bandStop) {
  fs = sampleRate;
  f1 = upperEdge;
  f2 = lowerEdge;
  // A refused design still records fs, f1 and f2 but gets zero sections. The lists below then
  // become empty, so filtering leaves the data untouched.
  const bool sound = BWBandDesignProblem(order, fs, f1, f2).empty();
  m = sound ? order / 4 : 0;
  a = sound ? BWBandCentre(f1, f2, fs) : 0;
  a2 = a * a;
  b = sound ? BWWarped(f1 - f2, fs) : 0;
  b2 = b * b;
  n1 = bandStop ? 4 * a : 0;
  n2 = bandStop ? 4 * a2 + 2 : -2;
  // Reassigning every list zeroes the state as well, so each design starts the filter from rest.
  for (std::vector<double>* list : {&A, &d1, &d2, &d3, &d4, &w0, &w1, &w2, &w3, &w4}) list->assign(size_t(m), 0.0);
  for (int i = 0; i < m; ++i) {
    const double r = BWSectionSine(i, m);
    const double s = 2 * b * r + b2 + 1;
    A[size_t(i)] = (bandStop ? 1 : b2) / s;
    d1[size_t(i)] = 4 * a * (1 + b * r) / s;
    d2[size_t(i)] = 2 * (b2 - 2 * a2 - 1) / s;
    d3[size_t(i)] = 4 * a * (1 - b * r) / s;
    d4[size_t(i)] = -(b2 - 2 * b * r + 1) / s;
  }
  return sound;
}

void TBWFourthOrderCascade::FilterSections(int n, double* data) {
  const size_t sections = size_t(m);
  for (int j = 0; j < n; ++j) {
    double x = data[j];
    for (size_t i = 0; i < sections; ++i) {
      const double w = d1[i] * w1[i] + d2[i] * w2[i] + d3[i] * w3[i] + d4[i] * w4[i] + x;
      x = A[i] * (w - n1 * w1[i] + n2 * w2[i] - n1 * w3[i] + w4[i]);
      w4[i] = w3[i];
      w3[i] = w2[i];
      w2[i] = w1[i];
      w1[i] = w;
      w0[i] = w;
    }
    data[j] = x;
  }
}
