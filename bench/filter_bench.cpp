// A day of signal at 100 samples per second (8.64 million doubles) run
// through each Butterworth filter in place, beside a plain copy of the same
// samples: every step first copies the day into the buffer it works on, so
// a filter's own cost is its time less the copy's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/signal/BWBPF.h"
#include "common/signal/BWBSF.h"
#include "common/signal/BWHPF.h"
#include "common/signal/BWLPF.h"
#include "support/BenchRecordings.h"
#include "support/PeakMemory.h"

namespace {

constexpr double kRate = 100;

const std::vector<double>& DayOfSignal() {
  static const std::vector<double> samples = [] {
    std::vector<double> s(size_t(86400 * kRate));
    for (size_t j = 0; j < s.size(); ++j) {
      const double t = double(j) / kRate;
      s[j] = 40 * std::sin(2.1 * t) + 15 * std::sin(31.4 * t + 0.5) + 5 * std::sin(314.0 * t) + double(j % 7) - 3;
    }
    return s;
  }();
  return samples;
}

// Copies the day into a buffer made once, then runs filter over it.
template <class TFilterStep>
void CopyAndFilter(benchmark::State& state, TFilterStep filter) {
  const std::vector<double>& day = DayOfSignal();
  std::vector<double> buffer(day.size());
  ResetPeakMemory();
  for (auto _ : state) {
    std::copy(day.begin(), day.end(), buffer.begin());
    filter(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  ReportPeakMemory(state);
}

void Copy(benchmark::State& state, int64_t) {
  CopyAndFilter(state, [](std::vector<double>&) {});
}

template <class TFilter, auto... Design>
void Filtered(benchmark::State& state, int64_t) {
  CopyAndFilter(state, [](std::vector<double>& data) {
    TFilter filter;
    filter.Design(Design...);
    filter.Filter(int(data.size()), data.data());
  });
}

const bool registered = [] {
  const TRecordingLength day = {"day", 86400};
  RegisterStep("signal", day, "copy", Copy);
  RegisterStep("signal", day, "copy+lowpass8", Filtered<TBWLPF, 8, kRate, 30.0>);
  RegisterStep("signal", day, "copy+highpass8", Filtered<TBWHPF, 8, kRate, 20.0>);
  RegisterStep("signal", day, "copy+bandpass8", Filtered<TBWBPF, 8, kRate, 30.0, 0.3>);
  RegisterStep("signal", day, "copy+bandstop12", Filtered<TBWBSF, 12, kRate, 42.0, 38.0>);
  return true;
}();

}  // namespace
