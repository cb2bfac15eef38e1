#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, and after the run a table of every step: its best and
// median time per iteration over the repetitions, its peak memory and both
// times as a multiple of the step "read" of the same recording (benchmarks
// named "kind/length/step", see RegisterStep), and for a fresh step (see
// RegisterFreshStep) its median over the repeated step's.
class TStepReporter : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;
  void PrintStepTable() const;

 private:
  struct TStep {
    std::string Name;
    std::vector<double> Seconds;  // per iteration, one per repetition
    double PeakMB = 0.0;
  };
  const TStep* Find(const std::string& name) const;

  std::vector<TStep> steps_;
};
