#pragma once

#include "common/signal/BWFourthOrderCascade.h"

// Butterworth band-pass filter: Design, then Filter arrays in place. Each
// Design starts the filter from rest.
class TBWBPF : public TBWFourthOrderCascade {
 public:
  // Order (a multiple of 4), sample rate, upper band edge f1 and lower band
  // edge f2 in Hz, 0 < f2 < f1 < fs / 2. False, and no sections, when the
  // design is refused (BWBandDesignProblem says why).
  bool Design(int order, double fs, double f1, double f2) { return DesignSections(order, fs, f1, f2, false); }
  // Replaces each of the n samples by the filtered value, first to last,
  // continuing from the state the previous call left.
  void Filter(int n, double* data) { FilterSections(n, data); }
};
