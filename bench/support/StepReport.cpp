/*
 * Collects, for each benchmark name, the per-iteration time of every successful iteration run and
 * the largest peak_MB counter, then prints a table once all runs are reported. The library calls
 * ReportRuns for each run, so PrintStepTable must come after the benchmarks finish. Ratios use a
 * linear search by name, against "group/read" and, for a fresh step, against the step named
 * without the "fresh " prefix.
 */
#include "support/StepReport.h"

#include "support/FreshProcess.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// "kind/length/step" gives "kind/length"; with no '/', rfind gives npos and the whole name is
// returned.
std::string GroupOf(const std::string& name) { return name.substr(0, name.rfind('/')); }

// Takes a copy because it sorts; {3,1,2} gives 2, {4,1,3,2} gives 2.5.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

void TStepReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    // Aggregate rows, errored runs and runs of zero iterations are skipped; the last would divide
    // by zero below.
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    const std::string name = run.run_name.function_name;
    auto step = std::find_if(steps_.begin(), steps_.end(), [&](const TStep& s) { return s.Name == name; });
    // The first run of a name appends a step in report order; each repetition then adds one
    // sample.
    if (step == steps_.end()) step = steps_.insert(steps_.end(), TStep{name, {}, 0.0});
    // For example, 0.5 s accumulated over 10 iterations is 0.05 s per iteration.
    step->Seconds.push_back(run.real_accumulated_time / double(run.iterations));
    const auto peak = run.counters.find("peak_MB");
    if (peak != run.counters.end()) step->PeakMB = std::max(step->PeakMB, peak->second.value);
  }
}

const TStepReporter::TStep* TStepReporter::Find(const std::string& name) const {
  auto found = std::find_if(steps_.begin(), steps_.end(), [&](const TStep& s) { return s.Name == name; });
  return found == steps_.end() ? nullptr : &*found;
}

void TStepReporter::PrintStepTable() const {
  if (steps_.empty()) return;
  std::printf("\n%-32s %12s %12s %9s %11s %11s %15s\n", "step", "best ms", "median ms", "peak MB", "best/read",
              "median/read", "fresh/repeated");
  for (const TStep& s : steps_) {
    // Every stored step has at least one sample, because each is created just before a push_back.
    const double best = *std::min_element(s.Seconds.begin(), s.Seconds.end());
    const double median = Median(s.Seconds);
    std::printf("%-32s %12.2f %12.2f %9.0f", s.Name.c_str(), 1e3 * best, 1e3 * median, s.PeakMB);
    const std::string group = GroupOf(s.Name);
    const TStep* read = Find(group + "/read");
    const std::string step = s.Name.substr(group.size() + 1);
    const TStep* repeated =
        step.rfind(kFreshPrefix, 0) == 0 ? Find(group + "/" + step.substr(std::strlen(kFreshPrefix))) : nullptr;
    if (read)
      std::printf(" %10.1fx %10.1fx", best / *std::min_element(read->Seconds.begin(), read->Seconds.end()),
                  median / Median(read->Seconds));
    else if (repeated)
      std::printf(" %11s %11s", "", "");
    // For example, a median of 120 ms against 40 ms prints 3.0x.
    if (repeated) std::printf(" %14.1fx", median / Median(repeated->Seconds));
    std::printf("\n");
  }
}
