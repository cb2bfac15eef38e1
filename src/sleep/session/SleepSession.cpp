/*
 * Holds one loaded piezo recording and its scores for the sleep windows. Load reads the file,
 * resets the epoch and derives the names and file information. ReadScores then fills the scores
 * and marks the session loaded. The scoring, saving, epoch and close methods each update these
 * shared fields and notify subscribers what changed. ReadScores must follow a successful Load,
 * since it reads from the score file name Load sets.
 */
#include "sleep/session/SleepSession.h"

#include "common/FileName.h"
#include "sleep/file/ScoreFileName.h"
#include "sleep/scoring/AnalysisRange.h"
#include "sleep/scoring/AutoScore.h"
#include "sleep/scoring/SegmentInfo.h"

TPiezoLoadResult TSleepSession::Load(const std::string& path) {
  const TPiezoLoadResult result = reader_.Load(path, PiezoHeader, PFile, FileVersion);
  // On a failed load this return leaves the epoch, names, file information and Loaded as they
  // were, and no news is sent.
  if (!result.Loaded) return result;
  CurrentEpoch = 0;
  PiezoFileName = path;
  PiezoShortName = FileNamePart(path);
  ScoreFileName = ScoreFileNameOf(path);
  FileInfo = MakePiezoFileInfo(path, PiezoHeader, PFile, FileVersion);
  news_.Notify(TSleepNews::Opened);
  return result;
}

TScoreFileResult TSleepSession::ReadScores() {
  const TScoreFileResult result = ScoreLoadedRecording(Scores, PFile, PiezoHeader.SamplesPerSecond, ScoreFileName);
  HandScoresUnsaved = false;
  // Only a Refused result records the name, so a later WriteScores to that same path can clear it;
  // any other outcome empties it.
  RefusedScoreFile = result.State == TScoreFileState::Refused ? ScoreFileName : std::string();
  // Loaded is set here, not in Load, so the session only counts as loaded once it has scores.
  Loaded = true;
  news_.Notify(TSleepNews::Scores);
  return result;
}

bool TSleepSession::SetAnalysisRange(const TLengthParts& delay, const TLengthParts& length) {
  return ::SetAnalysisRange(Scores, PFile.RecordingSeconds, PiezoHeader, delay, length);
}

void TSleepSession::AutoScore() {
  ::AutoScore(Scores, PFile, PiezoHeader.SamplesPerSecond);
  HandScoresUnsaved = false;
  news_.Notify(TSleepNews::Scores);
}

int TSleepSession::EpochsUnlikeAutoScore() const {
  return ::EpochsUnlikeAutoScore(Scores, PFile, PiezoHeader.SamplesPerSecond);
}

void TSleepSession::HandScored() {
  HandScoresUnsaved = true;
  news_.Notify(TSleepNews::Scores);
}

bool TSleepSession::WriteScores(const std::string& path, int64_t stateCount) {
  if (!WriteScoreFile(path, Scores.Params, Scores.States, stateCount)) return false;
  // Every state of the recording is in the file now.
  HandScoresUnsaved = false;
  // Writing over the refused file replaces it, so it no longer needs guarding; saving to any other
  // path keeps the guard.
  if (path == RefusedScoreFile) RefusedScoreFile.clear();
  return true;
}

void TSleepSession::MoveToEpoch(int epoch) {
  CurrentEpoch = epoch;
  news_.Notify(TSleepNews::Epoch);
}

void TSleepSession::Close() {
  Loaded = false;
  news_.Notify(TSleepNews::Closed);
}

std::vector<std::array<std::string, 2>> TSleepSession::SegmentInfo() const {
  return SegmentInfoRows(Scores.Segs, PFile.EpochCount, CurrentEpoch);
}
