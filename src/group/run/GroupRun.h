#pragma once

#include "group/model/GroupModel.h"
#include "group/run/SubjectRun.h"

#include <functional>
#include <string>
#include <vector>

// Told before each recording is read: its number from 1, the number of
// recordings and the file name.
using TRunProgress = std::function<void(int done, int total, const std::string& fileName)>;

// A recording that could not be run and why.
struct TRunFailure {
  std::string FileName;
  TSubjectRunError Error = TSubjectRunError::None;
};

// Analyses every subject of the model, group by group, each with its own
// delay and the run's settings, and copies its results in. Every recording
// is tried, so all failures are reported together; the model is complete
// only when the list is empty.
std::vector<TRunFailure> AnalyseGroupFiles(TDataType& model, const TGroupAnalysis& analysis,
                                           const TRunProgress& progress);
