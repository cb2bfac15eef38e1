// Infrared-beam recordings of an hour, a day and a week at 4 records per
// second: the bare read and decode of the records, opening the file with
// validation, opening and analysing it as the locomotion window does with its
// default options, and a new analysis of a recording already open.
#include <benchmark/benchmark.h>

#include <memory>

#include "ir/file/BlockSizeRule.h"
#include "ir/file/IRLoader.h"
#include "ir/file/ProtocolMode.h"
#include "ir/model/CageGeometry.h"
#include "ir/model/LocomotionAnalysis.h"
#include "support/BenchRecordings.h"
#include "support/PeakMemory.h"

namespace {

// The window's options after opening a file: a mouse cage, the protocol's
// zone grid and the default block size over the whole recording.
void AnalyseWithDefaults(TSubjectData& s) {
  TLocomotionOptions options;
  const TProtocolMode mode = ProtocolModeFor(s.Header.Protocol);
  if (mode.SetsZoneGrid) options.ZoneGrid = {mode.ZoneCols, mode.ZoneRows};
  const TBlockSize b = DefaultBlockSize(s.RecordingSeconds, s.Header.Protocol);
  options.Blocks = PlanTimeBlocks(b.Hours, b.Minutes, b.Seconds, s.RecordingSeconds,
                                  int64_t(s.WindowLast) - s.WindowFirst, s.Header.RecordRate);
  AnalyzeLocomotion(s, options);
}

// A recording opened into a new subject set up for a mouse cage with the
// window's 8 x 6 occupancy grid, as the first open of a session.
std::unique_ptr<TSubjectData> Open(benchmark::State& state, const std::string& path) {
  auto s = std::make_unique<TSubjectData>();
  ApplySpeciesGeometry(*s, TSpecies::Mouse);
  SetupOccupancyGrid(*s, TSpecies::Mouse, 8, 6);
  if (!OpenIRRecording(*s, path, kMouseBeamGeometry).Ok()) state.SkipWithError("the recording did not open");
  return s;
}

void Read(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state) {
    const TIRResult<TIRRecording> r = ReadIRFile(path);
    if (!r.Ok()) state.SkipWithError("the recording was refused");
    benchmark::DoNotOptimize(r.Value.Records.data());
  }
  ReportPeakMemory(state);
}

void Load(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state) benchmark::DoNotOptimize(Open(state, path)->Points.data());
  ReportPeakMemory(state);
}

void LoadAndAnalyse(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state) {
    const std::unique_ptr<TSubjectData> s = Open(state, path);
    AnalyseWithDefaults(*s);
    benchmark::DoNotOptimize(s->Blocks.data());
  }
  ReportPeakMemory(state);
}

// Every change of an option runs a new analysis of the open, analysed
// recording.
void Analyse(benchmark::State& state, int64_t seconds) {
  const std::unique_ptr<TSubjectData> s = Open(state, GeneratedIraFile(seconds));
  AnalyseWithDefaults(*s);
  ResetPeakMemory();
  for (auto _ : state) {
    AnalyseWithDefaults(*s);
    benchmark::DoNotOptimize(s->Blocks.data());
  }
  ReportPeakMemory(state);
}

const bool registered = [] {
  for (const TRecordingLength& length : kRecordingLengths) {
    RegisterStep("ira", length, "read", Read);
    RegisterStep("ira", length, "load", Load);
    RegisterStep("ira", length, "load+analyse", LoadAndAnalyse);
    RegisterStep("ira", length, "analyse", Analyse);
  }
  return true;
}();

}  // namespace
