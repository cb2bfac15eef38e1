// A group run over 20 day-long recordings (two treatments of ten mice, blocks
// of an hour, 3 x 3 zones) beside 20 bare reads of the same files: the
// analysis of every recording, the group statistics and both tables.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "group/run/GroupRun.h"
#include "group/tables/GroupTables.h"
#include "ir/file/IRFileReader.h"
#include "support/BenchRecordings.h"
#include "support/PeakMemory.h"

namespace {

constexpr int kRecordings = 20;

// Two groups of ten subjects, each the generated recording of that length.
TDataType GroupOf(const std::string& path, int64_t seconds) {
  TDataType run;
  run.SetGroupCount(2);
  for (int g = 0; g < 2; ++g) run.SetSubjectCount(g, kRecordings / 2);
  run.SetBlockCount(int32_t((seconds + 3599) / 3600));
  run.SetBlockMinutes(60);
  run.SetAnalysisSeconds(seconds);
  run.SetZoneCount(9);
  run.SetValueCount(kLocomotionValueCount);
  const std::filesystem::path file(path);
  for (TGroup& g : run.Groups)
    for (TSubjects& s : g.Subjects) {
      s.Folder = file.parent_path().string();
      s.FileName = file.filename().string();
    }
  return run;
}

void Read(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state)
    for (int i = 0; i < kRecordings; ++i) {
      const TIRResult<TIRRecording> r = ReadIRFile(path);
      if (!r.Ok()) state.SkipWithError("the recording was refused");
      benchmark::DoNotOptimize(r.Value.Records.data());
    }
  ReportPeakMemory(state);
}

void Run(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  TGroupAnalysis analysis;
  analysis.PeriodSeconds = seconds;
  ResetPeakMemory();
  for (auto _ : state) {
    TDataType run = GroupOf(path, seconds);
    if (!AnalyseGroupFiles(run, analysis, {}).empty()) state.SkipWithError("a recording was refused");
    run.ComputeStatistics();
    benchmark::DoNotOptimize(LocomotionSummary(run).RowCount() + LocomotionList(run).RowCount());
  }
  ReportPeakMemory(state);
}

const bool kRegistered = [] {
  const TRecordingLength day = kRecordingLengths[1];
  RegisterStep("group20", day, "read", Read);
  RegisterStep("group20", day, "run", Run);
  return true;
}();

}  // namespace
