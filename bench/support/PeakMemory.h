#pragma once

#include <benchmark/benchmark.h>

// The process's peak resident memory in MB since the last ResetPeakMemory
// (or since it started): VmHWM of /proc/self/status, which Linux lets a
// process reset, so that each benchmark reports its own peak in one run.
double PeakMemoryMB();

// Starts a new peak at the memory resident now. Call it before a benchmark's
// timed loop, after the recording it reads has been generated.
void ResetPeakMemory();

// Adds the peak since the last reset to a benchmark's report as the counter
// "peak_MB".
void ReportPeakMemory(benchmark::State& state);
