#include "support/PeakMemory.h"

#include <sys/resource.h>

double PeakMemoryMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void ReportPeakMemory(benchmark::State& state) { state.counters["peak_MB"] = PeakMemoryMB(); }
