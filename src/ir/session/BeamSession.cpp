#include "ir/session/BeamSession.h"

#include <algorithm>
#include <utility>

TIRResult<TIRLoaded> TBeamSession::Open(const std::string& path, const TBeamGeometry& geometry) {
  // The whole file is read before anything changes, so a refused file leaves
  // the loaded recording and everything the windows show of it.
  TIRResult<TIRRecording> read = ReadIRFile(path);
  TIRResult<TIRLoaded> result;
  result.Error = read.Error;
  result.Message = std::move(read.Message);
  if (!result.Ok()) return result;
  Close();
  result.Value = CommitIRRecording(SubjectData, std::move(read.Value), geometry, true);
  TakeFile(path, result.Value);
  EntryRecord = 0;
  if (ShortEnoughForFreezing()) {
    const int64_t marks = std::min<int64_t>(int64_t(SubjectData.RecordCount) + 2, TFreez::kMostRecords);
    SubjectData.Freez.Points.resize(size_t(marks));
  }
  news_.Notify(TBeamNews::Opened);
  return result;
}

TIRResult<TIRLoaded> TBeamSession::LoadForGroup(const std::string& path, const TBeamGeometry& geometry,
                                                int32_t delaySeconds, int32_t endSeconds) {
  TIRResult<TIRLoaded> loaded = LoadIRRecordingForGroup(SubjectData, path, geometry, delaySeconds, endSeconds);
  if (!loaded.Ok()) return loaded;
  TakeFile(path, loaded.Value);
  EntryRecord = loaded.Value.EntryRecord;
  news_.Notify(TBeamNews::LoadedForGroup);
  return loaded;
}

void TBeamSession::TakeFile(const std::string& path, const TIRLoaded& loaded) {
  IRFileName = path;
  IdBlock = loaded.Info.IdBlock;
  Version = loaded.Info.Version;
}

TLocomotionPlan TBeamSession::Analyse(const TLocomotionRequest& request, int64_t delaySeconds,
                                      int64_t analysisSeconds, int32_t startSecondOfDay) {
  const TLocomotionPlan plan = RunLocomotionAnalysis(SubjectData, request, EntryRecord);
  if (!plan.Fits()) return plan;
  AnalysisDone = 1;
  LastAnalysis = SettingsOfAnalysis(SubjectData, delaySeconds, analysisSeconds, startSecondOfDay);
  news_.Notify(TBeamNews::Analysed);
  return plan;
}

void TBeamSession::Close() {
  if (!IsRecordingLoaded()) return;
  news_.Notify(TBeamNews::Closed);
  SubjectData.Freez.Clear();
  SubjectData.File.clear();
}

bool TBeamSession::ShortEnoughForFreezing() const {
  // Fear-conditioning recordings are short.
  constexpr int32_t kLongestFreezingRecording = 2000;
  return SubjectData.RecordingSeconds <= kLongestFreezingRecording;
}

TRecordingTimes TBeamSession::Times() const {
  return ComputeRecordingTimes(SubjectData.Header, SubjectData.RecordingSeconds);
}

void TBeamSession::Ask(const TBeamRequest& request) {
  Request = request;
  requests_.Notify(Request);
}

TLocomotionOptions TBeamSession::ChosenOptions() const {
  TLocomotionOptions options;
  optionsWanted_.Notify(options);
  return options;
}
