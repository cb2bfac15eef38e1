#include "support/StepReport.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string GroupOf(const std::string& name) { return name.substr(0, name.rfind('/')); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

}  // namespace

void TStepReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    const std::string name = run.run_name.function_name;
    auto step = std::find_if(steps_.begin(), steps_.end(), [&](const TStep& s) { return s.Name == name; });
    if (step == steps_.end()) step = steps_.insert(steps_.end(), TStep{name, {}, 0.0});
    step->Seconds.push_back(run.real_accumulated_time / double(run.iterations));
    const auto peak = run.counters.find("peak_MB");
    if (peak != run.counters.end()) step->PeakMB = std::max(step->PeakMB, peak->second.value);
  }
}

void TStepReporter::PrintStepTable() const {
  if (steps_.empty()) return;
  std::printf("\n%-28s %12s %12s %9s %11s %11s\n", "step", "best ms", "median ms", "peak MB", "best/read",
              "median/read");
  for (const TStep& s : steps_) {
    const double best = *std::min_element(s.Seconds.begin(), s.Seconds.end());
    const double median = Median(s.Seconds);
    std::printf("%-28s %12.2f %12.2f %9.0f", s.Name.c_str(), 1e3 * best, 1e3 * median, s.PeakMB);
    const std::string read = GroupOf(s.Name) + "/read";
    auto base = std::find_if(steps_.begin(), steps_.end(), [&](const TStep& r) { return r.Name == read; });
    if (base != steps_.end())
      std::printf(" %10.1fx %10.1fx", best / *std::min_element(base->Seconds.begin(), base->Seconds.end()),
                  median / Median(base->Seconds));
    std::printf("\n");
  }
}
