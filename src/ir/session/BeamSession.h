#pragma once

#include "common/ListenerList.h"
#include "ir/file/IRFileReader.h"
#include "ir/file/IRLoader.h"
#include "ir/file/RecordingTimes.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/CageGeometry.h"
#include "ir/model/LocomotionRun.h"
#include "ir/model/SubjectData.h"
#include "ir/tables/AnalysisSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// What happened to the loaded recording, in the words the sleep session
// uses too.
enum class TBeamNews {
  Opened,          // a whole recording was read in for display, in place of any loaded before
  LoadedForGroup,  // the group run's reader put a recording in, its window after the first move
  Analysed,
  Closed,          // the recording was closed: none is loaded; its data stay until the next load
};

// What another window (the group run) asks the locomotion window to do.
enum class TBeamAsk {
  ZoneGrid,     // take ZoneGrid
  Mode,         // switch to Mode's layout, with Block for the modes that have one
  ShowSubject,  // load Path with its window, take the settings and analyse
  StopReplay,
};

struct TBeamRequest {
  TBeamAsk Ask = TBeamAsk::ZoneGrid;
  TZoneGridSize ZoneGrid;
  TAnalysisMode Mode = TAnalysisMode::Locomotion;
  std::optional<TBlockSize> Block;
  // ShowSubject: the recording, loaded with the analysis window from
  // WindowDelay to WindowEnd seconds after the animal's first move, and what
  // its analysis is run with.
  std::string Path;
  int32_t WindowDelay = 0, WindowEnd = 0;
  int64_t LengthSeconds = 0;
  std::array<uint8_t, 8> TopBeams{};
  std::optional<int64_t> DelaySeconds;  // none: the delay shown stays
};

// The infrared-beam recording the windows share: the data, the file it came
// from, the last analysis, and what other windows ask of the locomotion
// window. Opening, closing and analysing go through here; every window that
// shows the recording subscribes to the news and repaints from the data.
class TBeamSession {
 public:
  TSubjectData SubjectData;
  std::string IRFileName;  // the path as read (the locomotion window's title)
  uint32_t Version = 0;
  int32_t EntryRecord = 0;  // the animal's first move, for group loads
  uint8_t AnalysisDone = 0;
  // What the last analysis used; the tables show its results with these,
  // whatever the controls say now.
  std::optional<TAnalysisSettings> LastAnalysis;
  // The pain and itch test is chosen: every analysis also lists the positions.
  bool ListsPositions = false;

  using TNewsListeners = TListenerList<TBeamNews>;
  using TRequestListeners = TListenerList<const TBeamRequest&>;
  using TOptionsListeners = TListenerList<TLocomotionOptions&>;

  bool IsRecordingLoaded() const { return !SubjectData.File.empty(); }

  // Reads the file at path whole; when it is accepted the new recording
  // takes the place of the loaded one, with both beam frames of geometry. A
  // refused file, or one there is not enough memory for (OutOfMemory),
  // changes nothing and tells nothing.
  TIRResult<TIRLoaded> Open(const std::string& path, const TBeamGeometry& geometry);
  // The group run's reader (LoadIRRecordingForGroup); runs no analysis.
  TIRResult<TIRLoaded> LoadForGroup(const std::string& path, const TBeamGeometry& geometry, int32_t delaySeconds,
                                    int32_t endSeconds);
  // Runs the analysis the request asks for; when it fits, keeps what it used
  // (the window as planned, the clock time of the recording start) and tells.
  TLocomotionPlan Analyse(const TLocomotionRequest& request, int64_t delaySeconds, int64_t analysisSeconds,
                          int32_t startSecondOfDay);
  void Close();

  // A recording this short gets its freezing marks, which the analysis fills
  // in, and its freezing table with the load.
  bool ShortEnoughForFreezing() const;
  // The recording's start and end as its header gives them.
  TRecordingTimes Times() const;

  void Ask(const TBeamRequest& request);
  // The analysis options as the locomotion window's user chose them, with the
  // top beams as ticked (a metal top shown there must not carry over);
  // defaults without a locomotion window.
  TLocomotionOptions ChosenOptions() const;

  [[nodiscard]] TNewsListeners::TSubscription OnNews(std::function<void(TBeamNews)> listener) {
    return news_.Subscribe(std::move(listener));
  }
  [[nodiscard]] TRequestListeners::TSubscription OnRequest(std::function<void(const TBeamRequest&)> listener) {
    return requests_.Subscribe(std::move(listener));
  }
  // The locomotion window fills in the options it would analyse with.
  [[nodiscard]] TOptionsListeners::TSubscription OnOptionsWanted(std::function<void(TLocomotionOptions&)> listener) {
    return optionsWanted_.Subscribe(std::move(listener));
  }

 private:
  void TakeFile(std::string path, uint32_t version);

  TNewsListeners news_;
  TRequestListeners requests_;
  TOptionsListeners optionsWanted_;
};
