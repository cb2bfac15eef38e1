// Piezo recordings of one day and one week at 100 samples per second: the bare
// read of the file beside loading it and loading plus automatic scoring, with
// every buffer reused from run to run as the sleep score window reuses them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "fixtures/PiezoFixtures.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/AutoScore.h"

namespace {

// A mouse that sleeps and wakes in alternating 20-minute bouts: small noise
// while asleep, larger movements while awake.
const std::string& RecordingOfDays(int days) {
  static std::map<int, std::string> paths;
  auto found = paths.find(days);
  if (found != paths.end()) return found->second;
  TPiezoFixture fixture;
  fixture.Rate = 100;
  fixture.Samples.resize(size_t(days) * 86400 * 100);
  uint32_t seed = 12345;
  for (size_t i = 0; i < fixture.Samples.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const bool awake = (i / (1200 * 100)) % 2 == 1;
    const int range = awake ? 120 : 6;
    fixture.Samples[i] = int16_t(int(seed >> 24) % (2 * range + 1) - range);
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("murovan_piezo_bench_" + std::to_string(days) + "d.piz")).string();
  WritePiezoFile(path, fixture);
  return paths[days] = path;
}

// Memory the loaded recording holds: both sample vectors and the reader's
// read buffer (the size of the sample data), plus the scoring vectors.
void ReportHeldMemory(benchmark::State& state, const TPFile& file, const TScores* scores) {
  double bytes = double(file.RawSamples.capacity()) + 4.0 * double(file.Samples.capacity()) + double(file.DataBytes);
  if (scores) bytes += double(scores->States.capacity()) + sizeof(TSeg) * double(scores->Segs.capacity()) +
                       8.0 * double(scores->EpochBuffer.capacity());
  state.counters["held_MB"] = bytes / (1024.0 * 1024.0);
}

void BM_PiezoBareRead(benchmark::State& state) {
  const std::string& path = RecordingOfDays(int(state.range(0)));
  std::vector<char> bytes(std::filesystem::file_size(path));
  for (auto _ : state) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  }
  state.counters["held_MB"] = double(bytes.size()) / (1024.0 * 1024.0);
}

void BM_PiezoLoad(benchmark::State& state) {
  const std::string& path = RecordingOfDays(int(state.range(0)));
  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  reader.Load(path, header, file, version);  // the buffers exist from an earlier load
  for (auto _ : state) {
    if (!reader.Load(path, header, file, version).Loaded) state.SkipWithError("not loaded");
    benchmark::DoNotOptimize(file.Samples.data());
  }
  ReportHeldMemory(state, file, nullptr);
}

void BM_PiezoLoadAndScore(benchmark::State& state) {
  const std::string& path = RecordingOfDays(int(state.range(0)));
  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  TScores scores;
  int32_t version = 0;
  reader.Load(path, header, file, version);  // the buffers exist from an earlier load
  ScoreLoadedRecording(scores, file, header.SamplesPerSecond, path + ".no-score-file");
  for (auto _ : state) {
    if (!reader.Load(path, header, file, version).Loaded) state.SkipWithError("not loaded");
    ScoreLoadedRecording(scores, file, header.SamplesPerSecond, path + ".no-score-file");
    benchmark::DoNotOptimize(scores.States.data());
  }
  ReportHeldMemory(state, file, &scores);
}

// Loading and scoring into new objects, as the first load of a session does:
// the difference to the case above is the cost of fresh memory.
void BM_PiezoLoadAndScoreFresh(benchmark::State& state) {
  const std::string& path = RecordingOfDays(int(state.range(0)));
  for (auto _ : state) {
    TPiezoReader reader;
    TPiezoHeader header;
    TPFile file;
    TScores scores;
    int32_t version = 0;
    if (!reader.Load(path, header, file, version).Loaded) state.SkipWithError("not loaded");
    ScoreLoadedRecording(scores, file, header.SamplesPerSecond, path + ".no-score-file");
    benchmark::DoNotOptimize(scores.States.data());
  }
}

BENCHMARK(BM_PiezoBareRead)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiezoLoad)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiezoLoadAndScore)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiezoLoadAndScoreFresh)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
