#pragma once

#include "common/ListenerList.h"
#include "sleep/file/PFile.h"
#include "sleep/file/PiezoFileInfo.h"
#include "sleep/file/PiezoHeader.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/file/ScoreFile.h"
#include "sleep/scoring/Scores.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What the sleep windows are told about the loaded recording, in the words
// the beam session uses too.
enum class TSleepNews {
  Opened,  // a recording was loaded in place of any before: file, header, names and file information are new
  Scores,  // the states changed: a score file read, automatic or hand scoring
  Epoch,   // the current epoch moved
  Closed,  // the recording was closed: none is loaded; its data stay until the next load
};

// The loaded piezo recording, its scores and the scoring state the sleep
// windows share. The application owns it and hands it to each sleep window,
// which repaints from it when told of a change. File names are paths as the
// file system spells them.
class TSleepSession {
 public:
  TPFile PFile;
  TPiezoHeader PiezoHeader;
  TScores Scores;
  TPiezoFileInfo FileInfo;
  std::string PiezoFileName;
  std::string PiezoShortName;  // the file name without the folder
  std::string ScoreFileName;   // read at load, written by the saves
  int32_t FileVersion = 0;
  int CurrentEpoch = 0;
  // 1 until the raw-data viewer's first key.
  uint8_t StartFlag = 1;
  bool Loaded = false;
  // Epochs were scored by hand since the score file was last written.
  bool HandScoresUnsaved = false;
  // The score file found at load that was not used (unreadable, or not a
  // score file of the recording); never replaced without asking.
  std::string RefusedScoreFile;

  using TNewsListeners = TListenerList<TSleepNews>;
  [[nodiscard]] TNewsListeners::TSubscription OnNews(std::function<void(TSleepNews)> listener) {
    return news_.Subscribe(std::move(listener));
  }

  // Reads the recording at path; a refused file changes nothing. On success
  // the epoch goes back to the first and the windows are told of the new
  // recording; its scores come with ReadScores.
  TPiezoLoadResult Load(const std::string& path);
  // The loaded recording's scores: its score file where that holds them,
  // automatic scores for the epochs it left unscored.
  TScoreFileResult ReadScores();
  // The analysis range of the scores; false when it runs past the data.
  bool SetAnalysisRange(const TLengthParts& delay, const TLengthParts& length);
  // Every epoch scored automatically: the hand scores are gone.
  void AutoScore();
  // How many epochs AutoScore would change: those corrected by hand, now or
  // in an earlier sitting whose score file was read at load.
  int EpochsUnlikeAutoScore() const;
  // The viewer scored epochs by hand.
  void HandScored();
  // Writes the parameter block and the first stateCount states to path;
  // false when the file could not be written.
  bool WriteScores(const std::string& path, int64_t stateCount);
  void MoveToEpoch(int epoch);
  void Close();

  // The scoring parameters of the current epoch.
  std::vector<std::array<std::string, 2>> SegmentInfo() const;

 private:
  TPiezoReader reader_;
  TNewsListeners news_;
};
