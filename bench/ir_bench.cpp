// Loading and analysing infrared-beam recordings of an hour, a day and a
// week at 4 records per second, beside the bare cost of reading and decoding
// the file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <string>

#include "fixtures/IrAnalysis.h"
#include "fixtures/IraWriter.h"
#include "ir/file/BlockSizeRule.h"
#include "ir/file/IRLoader.h"

namespace {

// One generated recording per length, written once per run and removed at
// exit.
struct TBenchFiles {
  std::map<int64_t, std::string> paths;
  ~TBenchFiles() {
    for (const auto& [seconds, path] : paths) std::filesystem::remove(path);
  }
};

const std::string& Recording(int64_t seconds) {
  static TBenchFiles files;
  std::map<int64_t, std::string>& paths = files.paths;
  auto it = paths.find(seconds);
  if (it != paths.end()) return it->second;
  const std::string path =
      (std::filesystem::temp_directory_path() / ("murovan-ir-bench-" + std::to_string(seconds) + ".ira")).string();
  TIraFixture f;
  f.Records = SimulatedAnimal(size_t(seconds * 4), 7);
  f.Write(path);
  return paths[seconds] = path;
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}

int32_t DefaultBlockSeconds(int64_t seconds) {
  const TBlockSize b = DefaultBlockSize(seconds, "LOCO");
  return b.Hours * 3600 + b.Minutes * 60 + b.Seconds;
}

void BM_IrReadAndDecode(benchmark::State& state) {
  const std::string& path = Recording(state.range(0));
  for (auto _ : state) {
    auto r = ReadIRFile(path);
    benchmark::DoNotOptimize(r.Value.Records.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 4);
  ReportPeakMemory(state);
}

void BM_IrLoadAndAnalyse(benchmark::State& state) {
  const int64_t seconds = state.range(0);
  const std::string& path = Recording(seconds);
  TSubjectData s;
  s.StartX = 105;
  s.StartY = 65;
  for (auto _ : state) {
    if (!OpenIRRecording(s, path, kMouseBeamGeometry).Ok()) state.SkipWithError("load failed");
    AnalyzeMouseCage(s, DefaultBlockSeconds(seconds), seconds);
    benchmark::DoNotOptimize(s.Blocks.data());
  }
  state.SetItemsProcessed(state.iterations() * seconds * 4);
  ReportPeakMemory(state);
}

// A new analysis of the loaded recording, as every option change runs one.
void BM_IrReanalyse(benchmark::State& state) {
  const int64_t seconds = state.range(0);
  TSubjectData s;
  OpenIRRecording(s, Recording(seconds), kMouseBeamGeometry);
  for (auto _ : state) {
    AnalyzeMouseCage(s, DefaultBlockSeconds(seconds), seconds);
    benchmark::DoNotOptimize(s.Blocks.data());
  }
  state.SetItemsProcessed(state.iterations() * seconds * 4);
  ReportPeakMemory(state);
}

constexpr int64_t kHour = 3600, kDay = 86400, kWeek = 7 * 86400;

BENCHMARK(BM_IrReadAndDecode)->Arg(kHour)->Arg(kDay)->Arg(kWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IrLoadAndAnalyse)->Arg(kHour)->Arg(kDay)->Arg(kWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IrReanalyse)->Arg(kWeek)->Unit(benchmark::kMillisecond);

}  // namespace
