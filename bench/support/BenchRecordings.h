#pragma once

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

// The recording lengths every file benchmark runs on.
struct TRecordingLength {
  const char* Name;
  int64_t Seconds;
};
inline constexpr TRecordingLength kRecordingLengths[] = {{"hour", 3600}, {"day", 86400}, {"week", 7 * 86400}};

// Recordings made by the realistic generator (an open-field hour, a home
// cage over a day or a week, 4 beam records and 100 piezo samples per
// second). Each is generated and written on first use, once per process, and
// removed at exit; call these before the timed loop.
const std::string& GeneratedIraFile(int64_t seconds);
const std::string& GeneratedPizFile(int64_t seconds);

// The name of a benchmark: "kind/length/step".
std::string StepName(const char* kind, const TRecordingLength& length, const char* step);

// Registers fn(state, seconds) as the benchmark "kind/length/step" in
// milliseconds. The run's closing report sets every step of a kind and length
// beside its step "read".
using TStepFunction = void (*)(benchmark::State&, int64_t seconds);
benchmark::internal::Benchmark* RegisterStep(const char* kind, const TRecordingLength& length, const char* step,
                                             TStepFunction fn);
