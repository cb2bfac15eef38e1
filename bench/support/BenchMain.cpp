#include "platform/Application.h"
#include "support/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <cstdio>

// Benchmarks that build windows need the application object; without a
// display they run on the offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  benchmark::Initialize(&argc, argv);
  TApplication app(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("peak memory (ru_maxrss): %.0f MB\n", PeakMemoryMB());
  return 0;
}
