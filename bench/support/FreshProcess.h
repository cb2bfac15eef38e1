#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "support/BenchRecordings.h"

// A researcher's first open of a recording runs in a process that has not
// touched its memory yet, which a step repeated in one process never sees
// after its first iteration. A fresh step measures that open alone.

// A fresh step is named "kind/length/fresh STEP".
inline constexpr char kFreshPrefix[] = "fresh ";

// One open of the recording at path exactly as an iteration of the repeated
// step does it; false when the recording was refused.
using TOpenOnce = bool (*)(const std::string& path);
using TRecordingFile = const std::string& (*)(int64_t seconds);

// Registers the fresh step of STEP beside the repeated step STEP: each
// iteration starts this program again, which runs open once on the recording
// of that length and reports back. The iteration's time is the child's open
// alone (manual time), peak_MB the child's whole peak.
benchmark::internal::Benchmark* RegisterFreshStep(const char* kind, const TRecordingLength& length, const char* step,
                                                  TRecordingFile file, TOpenOnce open);

// In a process started by a fresh step: runs its open, reports to the parent
// and gives the exit status for main. Otherwise nothing.
std::optional<int> RunFreshOpenIfAsked(int argc, char** argv);
