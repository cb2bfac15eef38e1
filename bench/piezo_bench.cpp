// Piezo recordings of an hour, a day and a week at 100 samples per second:
// the bare read of the file, loading it, and loading it with the automatic
// scoring that follows, each into new objects as the first open of a session,
// and that also as the first open in a fresh process.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/LargeBuffer.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/AutoScore.h"
#include "support/BenchRecordings.h"
#include "support/FreshProcess.h"
#include "support/PeakMemory.h"

namespace {

struct TLoadedPiezo {
  TPiezoReader Reader;
  TPiezoHeader Header;
  TPFile File;
  int32_t Version = 0;

  bool Load(const std::string& path) { return Reader.Load(path, Header, File, Version).Loaded; }
};

void Read(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedPizFile(seconds);
  const size_t size = std::filesystem::file_size(path);
  ResetPeakMemory();
  for (auto _ : state) {
    // Storage taken as the reader takes it, so the ratio compares like with like.
    std::vector<char> bytes;
    ResizeLarge(bytes, size);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f || std::fread(bytes.data(), 1, size, f) != size) state.SkipWithError("the recording was not read");
    if (f) std::fclose(f);
    benchmark::DoNotOptimize(bytes.data());
  }
  ReportPeakMemory(state);
}

void Load(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedPizFile(seconds);
  ResetPeakMemory();
  for (auto _ : state) {
    TLoadedPiezo piezo;
    if (!piezo.Load(path)) state.SkipWithError("the recording was refused");
    benchmark::DoNotOptimize(piezo.File.RawSamples.data());
  }
  ReportPeakMemory(state);
}

// One load with its automatic scoring, in this process or in a fresh one.
bool LoadAndScoreOnce(const std::string& path) {
  TLoadedPiezo piezo;
  TScores scores;
  if (!piezo.Load(path)) return false;
  ScoreLoadedRecording(scores, piezo.File, piezo.Header.SamplesPerSecond, path + ".none.psf");
  benchmark::DoNotOptimize(scores.States.data());
  return true;
}

void LoadAndScore(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedPizFile(seconds);
  ResetPeakMemory();
  for (auto _ : state)
    if (!LoadAndScoreOnce(path)) state.SkipWithError("the recording was refused");
  ReportPeakMemory(state);
}

const bool registered = [] {
  for (const TRecordingLength& length : kRecordingLengths) {
    RegisterStep("piz", length, "read", Read);
    RegisterStep("piz", length, "load", Load);
    RegisterStep("piz", length, "load+score", LoadAndScore);
    RegisterFreshStep("piz", length, "load+score", GeneratedPizFile, LoadAndScoreOnce);
  }
  return true;
}();

}  // namespace
