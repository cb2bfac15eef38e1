#pragma once

#include "group/model/GroupModel.h"
#include "ir/model/LocomotionAnalysis.h"

#include <cstdint>
#include <string>

struct TSubjectData;

// How every recording of a group run is analysed: the locomotion window's
// options (species, mode, zone grid, top beams, speed threshold, smoothing),
// its rearing switch, and the run's block length and period.
struct TGroupAnalysis {
  TLocomotionOptions Options;
  uint8_t CountRearing = 1;
  int32_t BlockHours = 1, BlockMinutes = 0;
  int64_t PeriodSeconds = 0;
};

// The records a subject's analysis covers, [First, End): from the delay for
// locomotion and social runs, from the animal's first move (the entry record)
// for light-dark runs, as the locomotion window has them.
struct TRecordWindow {
  int64_t First = 0, End = 0;
};
TRecordWindow SubjectWindow(TAnalysisMode mode, int64_t delaySeconds, int64_t periodSeconds, int32_t rate,
                            int32_t entryRecord);

enum class TSubjectRunError { None, CannotOpen, ExceedsData };

// Reads the subject's recording (its folder and name) into data and analyses
// its window with the locomotion window's driver. Nothing is analysed when
// the file cannot be read or its window runs past its records.
TSubjectRunError AnalyseSubject(TSubjectData& data, const TSubjects& subject, const TGroupAnalysis& analysis);

// The path a subject's recording is read from.
std::string SubjectPath(const TSubjects& subject);

// Copies an analysis into a subject of the model: whole-cage blocks, zones
// and zone blocks, as many as both hold (the rest stays 0). Turns are stored
// with the sign the group tables use (minus the rotations).
void CollectSubjectResults(const TSubjectData& data, TSubjects& subject);
