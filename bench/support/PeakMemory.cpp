#include "support/PeakMemory.h"

#include <sys/resource.h>

#include <fstream>
#include <string>

double PeakMemoryMB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kilobytes = 0.0;
  while (status >> key) {
    if (key == "VmHWM:" && status >> kilobytes) return kilobytes / 1024.0;
    status.ignore(1 << 16, '\n');
  }
  rusage usage{};  // no /proc: the peak of the whole run
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void ResetPeakMemory() {
  std::ofstream clearRefs("/proc/self/clear_refs");
  clearRefs << "5";  // resets VmHWM to the resident size now
}

void ReportPeakMemory(benchmark::State& state) { state.counters["peak_MB"] = PeakMemoryMB(); }
