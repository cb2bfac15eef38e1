#include "ir/session/BeamSession.h"

#include "common/FileName.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {

// Fear-conditioning recordings are short.
bool IsFreezingLength(int32_t recordingSeconds) {
  constexpr int32_t kLongestFreezingRecording = 2000;
  return recordingSeconds <= kLongestFreezingRecording;
}

}  // namespace

TIRResult<TIRLoaded> TBeamSession::Open(const std::string& path, const TBeamGeometry& geometry) {
  TIRResult<TIRLoaded> result;
  std::string fileName;
  int64_t freezingMarks = -1;  // none sized
  try {
    // The whole file is read, and all the new recording needs is allocated,
    // before anything changes: a refused file, or memory that runs out,
    // leaves the loaded recording and everything the windows show of it.
    TIRResult<TIRRecording> read = ReadIRFile(path);
    if (!read.Ok()) {
      result.Error = read.Error;
      result.Message = std::move(read.Message);
      return result;
    }
    fileName = path;
    const TIRFileInfo& info = read.Value.Info;
    if (IsFreezingLength(info.RecordingSeconds)) {
      freezingMarks = std::min<int64_t>(int64_t(info.RecordCount) + 2, TFreez::kMostRecords);
      SubjectData.Freez.Points.reserve(size_t(freezingMarks));
    }
    result.Value = CommitIRRecording(SubjectData, std::move(read.Value), geometry, true);
  } catch (const std::bad_alloc&) {
    result.Error = TIRFileError::OutOfMemory;
    result.Message = FileNamePart(path) + ": there is not enough memory to open the file.";
    return result;
  }
  TakeFile(std::move(fileName), result.Value.Info.Version);
  EntryRecord = 0;
  SubjectData.Freez.Clear();
  if (freezingMarks >= 0) SubjectData.Freez.Points.resize(size_t(freezingMarks));
  news_.Notify(TBeamNews::Opened);
  return result;
}

TIRResult<TIRLoaded> TBeamSession::LoadForGroup(const std::string& path, const TBeamGeometry& geometry,
                                                int32_t delaySeconds, int32_t endSeconds) {
  TIRResult<TIRLoaded> loaded = LoadIRRecordingForGroup(SubjectData, path, geometry, delaySeconds, endSeconds);
  if (!loaded.Ok()) return loaded;
  TakeFile(path, loaded.Value.Info.Version);
  EntryRecord = loaded.Value.EntryRecord;
  news_.Notify(TBeamNews::LoadedForGroup);
  return loaded;
}

void TBeamSession::TakeFile(std::string path, uint32_t version) {
  IRFileName = std::move(path);
  Version = version;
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
  // Told even when nothing was loaded: Close clears what the windows show
  // (a test pattern, say), as the sleep session's Close does.
  SubjectData.Freez.Clear();
  SubjectData.File.clear();
  news_.Notify(TBeamNews::Closed);
}

bool TBeamSession::ShortEnoughForFreezing() const { return IsFreezingLength(SubjectData.RecordingSeconds); }

TRecordingTimes TBeamSession::Times() const {
  return ComputeRecordingTimes(SubjectData.Header, SubjectData.RecordingSeconds);
}

void TBeamSession::Ask(const TBeamRequest& request) { requests_.Notify(request); }

TLocomotionOptions TBeamSession::ChosenOptions() const {
  TLocomotionOptions options;
  optionsWanted_.Notify(options);
  return options;
}
