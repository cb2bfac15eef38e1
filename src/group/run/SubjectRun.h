#pragma once

#include "group/model/GroupModel.h"
#include "ir/model/LocomotionRun.h"

#include <cstdint>
#include <string>

struct TSubjectData;

// How every recording of a group run is analysed: the locomotion window's
// options (species, mode, zone grid, the top beams its user chose, speed
// threshold, smoothing), its rearing switch, and the run's block length and
// period. Each recording's own header adds its metal top.
struct TGroupAnalysis {
  TLocomotionOptions Options;
  uint8_t CountRearing = 1;
  int32_t BlockHours = 1, BlockMinutes = 0;
  int64_t PeriodSeconds = 0;
};

enum class TSubjectRunError { None, CannotOpen, ExceedsData };

// Reads the subject's recording (its folder and name) into data and analyses
// it as the locomotion window does. Nothing is analysed when the file cannot
// be read or its window runs past its records.
TSubjectRunError AnalyseSubject(TSubjectData& data, const TSubjects& subject, const TGroupAnalysis& analysis);

// Whether AnalyseSubject would run the subject, without analysing: the header
// alone decides, but for a light-dark run, whose window needs the track.
TSubjectRunError CheckSubjectRecording(const TSubjects& subject, const TGroupAnalysis& analysis);

// The path a subject's recording is read from.
std::string SubjectPath(const TSubjects& subject);

// Copies an analysis into a subject of the model: whole-cage blocks, zones
// and zone blocks, as many as both hold (the rest stays 0). Turns are stored
// with the sign the group tables use (minus the rotations).
void CollectSubjectResults(const TSubjectData& data, TSubjects& subject);
