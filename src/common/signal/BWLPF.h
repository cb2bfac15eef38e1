#pragma once

#include "common/signal/BWSecondOrderCascade.h"

// Butterworth low-pass filter: Design, then Filter arrays in place. Each
// Design starts the filter from rest.
class TBWLPF : public TBWSecondOrderCascade {
 public:
  // Order (even, at least 2), sample rate and cut-off in Hz,
  // 0 < fc < fs / 2. False, and no sections, when the design is refused
  // (BWDesignProblem says why).
  bool Design(int order, double fs, double fc) { return DesignSections(order, fs, fc, false); }
  // Replaces each of the n samples by the filtered value, first to last,
  // continuing from the state the previous call left.
  void Filter(int n, double* data) { FilterSections(n, data, 2); }
};
