#pragma once

#include <cstdint>

#include "ir/model/AnalysisWindow.h"
#include "ir/model/LocomotionAnalysis.h"

struct TSubjectData;

// What one analysis of a loaded recording is asked for: the user's options
// (the top beams as chosen, before any metal top), the block length, the
// delay and length of the analysis, and whether the cage has a metal top.
struct TLocomotionRequest {
  TLocomotionOptions Options;  // Options.Blocks is planned here
  int32_t BlockHours = 0, BlockMinutes = 0, BlockSeconds = 0;
  int64_t DelaySeconds = 0, AnalysisSeconds = 0;
  bool MetalTop = false;
  // The group window drives the analysis: its user is not asked whether the
  // animal was detected before the delay.
  bool Driven = false;
};

// What the plan needs of the recording.
struct TRecordingExtent {
  int32_t RecordCount = 0;
  int32_t RecordRate = 0;
  int32_t EntryRecord = 0;  // the animal's first move
};

// An analysis as it will run: the window and its findings, and the options
// with the metal top's beams off and the blocks planned.
struct TLocomotionPlan {
  TAnalysisWindowCheck Window;
  TLocomotionOptions Options;
  bool MetalTop = false;
  TZoneGridSize Zones;  // the zone grid built, once run

  bool Fits() const { return Window.Fits() && Options.Blocks.Refusal == TBlockRefusal::None; }
};

// The rules every analysis of a recording follows, the locomotion window's
// and the group run's alike:
// - the window runs from the delay for the analysis length, and must lie
//   within the records (and, unless driven, start after the entry record);
// - a light-dark test starts when the animal first moves and uses no delay:
//   its window is [entry, entry + length) and is refused only when it runs
//   past the records;
// - a metal top hides top beams 3 and 4 (the model adds its own rule);
// - the blocks cover the window (refused at length 0 or too many).
// Nothing is planned past the first refusal: window, then blocks.
TLocomotionPlan PlanLocomotionAnalysis(const TRecordingExtent& recording, const TLocomotionRequest& request);

// Plans the analysis of the subject's recording and, when the plan fits,
// sets its metal top and window and runs AnalyzeLocomotion. A plan that does
// not fit leaves the subject as it was.
TLocomotionPlan RunLocomotionAnalysis(TSubjectData& subject, const TLocomotionRequest& request, int32_t entryRecord);
