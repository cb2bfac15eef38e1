/*
 * Reads the score data window's three results: per-block minutes or percent of a state (0 for any
 * absent state or block), the blocks' time labels, and the wake and sleep chart points with their
 * value axis. Every lookup is bounds-checked, so results with different block counts give 0
 * instead of reading past their vectors.
 */
#include "sleep/scoring/ScoreResults.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

double MinutesOf(const TResult& result, int stateCode, int block) {
  if (stateCode < 0 || size_t(stateCode) >= result.States.size()) return 0;
  const std::vector<double>& minutes = result.States[size_t(stateCode)].Minutes;
  return block >= 0 && size_t(block) < minutes.size() ? minutes[size_t(block)] : 0;
}

double PercentOfTime(const TState& state, int block) {
  if (state.BlockLength == 0 || block < 0 || size_t(block) >= state.Minutes.size()) return 0;
  // Evaluated left to right, this is minutes * 6000 / BlockLength: 30 minutes in a 3600 s block
  // give 50.
  return state.Minutes[size_t(block)] * 100 / state.BlockLength * 60;
}

double PercentOfTime(const TResult& result, int stateCode, int block) {
  if (stateCode < 0 || size_t(stateCode) >= result.States.size()) return 0;
  return PercentOfTime(result.States[size_t(stateCode)], block);
}

std::vector<std::array<std::string, 2>> BlockLabelRows(const TResult& result, TBlockClock clock, int clockStart) {
  std::vector<std::array<std::string, 2>> rows;
  for (int k = 0; k < result.BlockCount; ++k) {
    const int64_t t = int64_t(result.BlockLength) * k;
    const int64_t clockSeconds = clock == TBlockClock::RealTime ? t + clockStart : t;
    // Real time wraps hours at 24: with block length 3600, clockStart 82800 and block 2, the clock
    // is 90000 s and shows "01:00", while elapsed time shows "02:00".
    const int64_t hours = clock == TBlockClock::RealTime ? clockSeconds / 3600 % 24 : clockSeconds / 3600;
    const int64_t minutes = clockSeconds / 60 % 60;
    char time[48];
    std::snprintf(time, sizeof time, "%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes));
    rows.push_back({std::to_string(k + 1), time});
  }
  return rows;
}

TScoreChartData ScoreChartData(const TSubject& subject, TSummaryUnit unit) {
  const bool minutes = unit == TSummaryUnit::Minutes;
  TScoreChartData data;
  if (minutes) {
    // Minutes mode scales the axis to the block: a 3600 s block gives -3 to 63 minutes with a step
    // of 5; percent mode keeps the defaults of -5 to 105 in steps of 20.
    const double blockMinutes = std::max(0, subject.SecondResult.BlockLength) / 60.0;
    data.ValueMinimum = 0 - blockMinutes * 0.05;
    data.ValueMaximum = blockMinutes * 1.05;
    data.ValueIncrement = 5;
    data.WakeTitle = "Wake (Minutes)";
    data.SleepTitle = "Sleep (Minutes)";
  } else {
    data.WakeTitle = "Wake (% of Time)";
    data.SleepTitle = "Sleep (% of Time)";
  }
  auto value = [minutes](const TResult& result, int state, int block) {
    return minutes ? MinutesOf(result, state, block) : PercentOfTime(result, state, block);
  };
  for (int k = 0; k < subject.SecondResult.BlockCount; ++k) {
    const double x = k + 1;
    data.Wake.push_back({x, value(subject.SecondResult, 1, k)});
    // The active and quiet wake curves run over the second result's block count but read the third
    // result, whose missing blocks read 0.
    data.ActiveWake.push_back({x, value(subject.ThirdResult, 1, k)});
    data.QuietWake.push_back({x, value(subject.ThirdResult, 2, k)});
  }
  for (int k = 0; k < subject.FirstResult.BlockCount; ++k)
    data.Sleep.push_back({double(k + 1), value(subject.FirstResult, 2, k)});
  const int blocks = std::max(subject.FirstResult.BlockCount, subject.SecondResult.BlockCount);
  data.BlockMaximum = std::max(25, blocks + 1);
  return data;
}

std::string BlockAxisLabel(const TTextTable& table, bool blockNumbers, int index) {
  return index < 0 ? std::string() : table.Cell(blockNumbers ? 0 : 1, index + 1);
}
