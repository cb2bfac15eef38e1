#pragma once

#include <utility>
#include <vector>

#include "ir/model/Freez.h"

// A detector over records activity marks: every record active but those of
// the still runs [first, end), with the stages and threshold given.
inline TFreez FreezWithStillRuns(int records, const std::vector<std::pair<int, int>>& stillRuns,
                                 int threshold, std::vector<int> stageLengths = {300}) {
  TFreez f;
  f.Points.resize(size_t(records));
  for (TDataPoint& p : f.Points) p.Active = 1;
  for (auto [first, end] : stillRuns)
    for (int r = first; r < end; ++r) f.Points[size_t(r)].Active = 0;
  f.RecordCount = records;
  f.Threshold = threshold;
  f.StageCount = int(stageLengths.size());
  int total = 0;
  for (size_t k = 0; k < stageLengths.size(); ++k) total += f.Stages[k].Length = stageLengths[k];
  f.Total.Length = f.DataLength = total;
  f.MinuteCount = total / 60;
  return f;
}

// Marks only at the listed records, every other record still.
inline TFreez FreezWithActiveMarks(int records, const std::vector<int>& active, int threshold) {
  TFreez f = FreezWithStillRuns(records, {{0, records}}, threshold);
  for (int r : active) f.Points[size_t(r)].Active = 1;
  return f;
}
