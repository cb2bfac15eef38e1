#pragma once

#include <benchmark/benchmark.h>

// The process's peak resident memory so far in MB (getrusage ru_maxrss). It
// only grows: run one benchmark per process (--benchmark_filter) to see the
// peak of each.
double PeakMemoryMB();

// Adds the peak so far to a benchmark's report as the counter "peak_MB".
void ReportPeakMemory(benchmark::State& state);
