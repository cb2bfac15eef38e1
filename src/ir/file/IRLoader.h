#pragma once

#include <cstdint>
#include <string>

#include "ir/file/IRFileReader.h"
#include "ir/model/BeamGeometry.h"
#include "ir/model/SubjectData.h"

struct TIRLoaded {
  TIRFileInfo Info;         // lead block, version and header as read
  int32_t EntryRecord = 0;  // group loads: FindEntryRecord's answer
};

// Puts a recording that ReadIRFile accepted into subject (File = the
// recording's path), with both beam frames when topFrameToo, the analysis
// window over the whole recording and the positions computed. Reading first
// and committing after lets a caller keep what is loaded until a file proves
// good; a refused allocation (std::bad_alloc) leaves it as it was too.
TIRLoaded CommitIRRecording(TSubjectData& subject, TIRRecording&& recording, const TBeamGeometry& geometry,
                            bool topFrameToo);

// The display reader's work on the model. A refused file leaves subject
// exactly as it was. On success subject holds the recording (File = path),
// both beam frames are set from the header's counts and geometry, the
// analysis window is the whole recording and the positions are computed.
TIRResult<TIRLoaded> OpenIRRecording(TSubjectData& subject, const std::string& path,
                                     const TBeamGeometry& geometry);

// The group run's reader: as OpenIRRecording, but only the floor frame is set
// and the analysis window starts delaySeconds after the animal's first move
// and ends at endSeconds (clamped to the records; an animal that never moves
// gives an empty window).
TIRResult<TIRLoaded> LoadIRRecordingForGroup(TSubjectData& subject, const std::string& path,
                                             const TBeamGeometry& geometry, int32_t delaySeconds,
                                             int32_t endSeconds);
