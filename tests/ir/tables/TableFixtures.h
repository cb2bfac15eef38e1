#pragma once

#include <string>
#include <vector>

#include "common/TextTable.h"
#include "ir/model/SubjectData.h"
#include "ir/tables/AnalysisSettings.h"

// Results of an analysis set by hand: blocks of blockSeconds at rate records
// per second and the given zones (named when names are given), all results
// zero until the test writes them.
inline TSubjectData HandResults(int blocks, int zones, int32_t blockSeconds, int32_t rate = 4,
                                const std::vector<std::string>& names = {}) {
  TSubjectData s;
  s.BuildZoneRectangles(zones, 10.0, 1, 10.0);
  for (size_t z = 0; z < names.size() && z < s.Zones.size(); ++z) s.Zones[z].Name = names[z];
  s.SetBlockCount(blocks);
  s.SetBlockLength(blockSeconds);
  s.SetRecordRate(rate);
  return s;
}

inline TAnalysisSettings Settings(const TSubjectData& s, int64_t analysisSeconds, int64_t delaySeconds = 0,
                                  int32_t startSecondOfDay = 0) {
  return SettingsOfAnalysis(s, delaySeconds, analysisSeconds, startSecondOfDay);
}

// The cells of one row from column first on.
inline std::vector<std::string> RowCells(const TTextTable& t, int row, int first = 0, int count = -1) {
  std::vector<std::string> cells;
  const int last = count < 0 ? t.ColCount() : first + count;
  for (int c = first; c < last; ++c) cells.push_back(t.Cell(c, row));
  return cells;
}

using Texts = std::vector<std::string>;
