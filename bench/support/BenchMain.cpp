#include "platform/Application.h"
#include "support/FreshProcess.h"
#include "support/StepReport.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <climits>
#include <cstring>

namespace {

// --keep_memory: freed memory stays with the process and is reused, so the
// iterations after the first measure the work without the cost of the kernel
// handing out fresh pages (large on virtual machines). Without it the
// allocator behaves as in the application.
bool TakeKeepMemoryFlag(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--keep_memory") == 0) {
      for (int j = i; j < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      return true;
    }
  return false;
}

}  // namespace

// Benchmarks that build windows need the application object; without a
// display they run on the offscreen platform. The report is the console's
// (--benchmark_format does not apply; --benchmark_out still writes a file),
// then the step table.
int main(int argc, char** argv) {
  // A fresh step's child opens one recording and needs neither Qt nor the
  // benchmark library.
  if (const std::optional<int> status = RunFreshOpenIfAsked(argc, argv)) return *status;
  if (TakeKeepMemoryFlag(argc, argv)) {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  TApplication app(argc, argv);
  TStepReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                               : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintStepTable();
  return 0;
}
