/*
 * Formats one epoch's statistics and its ratios to its neighbours as label and value rows for the
 * segment information grid; the rows start with empty values and are filled only as far as the
 * epoch and its neighbours exist.
 */
#include "sleep/scoring/SegmentInfo.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Value(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.2f", v);
  return text;
}

std::string Ratio(double numerator, double divisor) { return divisor == 0.0 ? "-" : Value(numerator / divisor); }

}  // namespace

std::vector<std::array<std::string, 2>> SegmentInfoRows(const std::vector<TSeg>& segs, int epochCount, int epoch) {
  // Bounded by both the epoch count and the statistics, so neither is indexed past its end.
  const int n = std::min(epochCount, int(segs.size()));
  std::vector<std::array<std::string, 2>> rows = {
      {"Parameter", "Values"}, {"Seg Mean", ""},       {"Seg SD", ""},           {"Seg Max/Mean", ""},
      {"MaxOfMeans/M", ""},    {"X/X(-1)", ""},        {"X/X(+1)", ""},          {"Max/Max(-1)", ""},
      {"Max/Max(+1)", ""},     {"FirstM/SecondM", ""}, {"SecondM/FirstMean", ""},
  };
  if (epoch < 0 || epoch >= n) return rows;
  const TSeg& s = segs[size_t(epoch)];
  rows[1][1] = Value(s.Mean);
  rows[2][1] = Value(s.SD);
  rows[3][1] = Ratio(s.Max, s.Mean);
  rows[4][1] = Ratio(s.MaxOfMeans, s.Mean);
  // Epoch 0 stops after the four rows of its own values, which leaves its half ratios empty as
  // well.
  if (epoch == 0) return rows;
  const TSeg& before = segs[size_t(epoch - 1)];
  rows[5][1] = Ratio(s.Mean, before.Mean);
  rows[7][1] = Ratio(s.Max, before.Max);
  rows[9][1] = Ratio(s.FirstM, s.SecondM);
  rows[10][1] = Ratio(s.SecondM, s.FirstM);
  if (epoch + 1 < n) {
    const TSeg& after = segs[size_t(epoch + 1)];
    rows[6][1] = Ratio(s.Mean, after.Mean);
    rows[8][1] = Ratio(s.Max, after.Max);
  }
  return rows;
}
