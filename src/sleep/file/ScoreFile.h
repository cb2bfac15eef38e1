#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sleep/file/ScoreParams.h"

// The score file (.psf): the 104-byte parameter block, then one state byte per
// epoch from epoch 0 (0 unscored, 1 wake, 2 sleep).

// Reads an existing score file, read-only: its parameter block into params,
// then the following bytes into states from epoch 0, never more than states
// holds. Returns false, changing nothing, when the file cannot be opened or
// read or is shorter than its parameter block (no score file of ours is).
// Only a plain file is opened: nothing else (a folder, a pipe) is read.
bool ReadScoreFile(const std::string& path, TScoreParams& params, std::vector<int8_t>& states);

enum class TScoreFileState {
  Missing,  // there is no file at the path
  Read,
  Refused,  // unreadable, or not a score file of the recording; nothing was changed
};

struct TScoreFileResult {
  TScoreFileState State = TScoreFileState::Missing;
  std::string Problem;  // why a refused file was refused, as a sentence
};

// Reads the score file of a recording of epochCount epochs as ReadScoreFile
// does, after checking that the file is one: a file that is there but cannot
// be read (no read permission, a folder or a pipe in its place), one shorter
// than the parameter block, one whose block is for another epoch count, one
// with more states than states holds (the recording's epochs and the padding
// after them) and one holding a state other than unscored, wake and sleep are
// refused. Fewer states than epochs are read: the viewer's saves may stop at
// the furthest epoch scored.
TScoreFileResult ReadRecordingScoreFile(const std::string& path, int epochCount, TScoreParams& params,
                                        std::vector<int8_t>& states);

// Creates or replaces the file with params and the states of epochs
// 0 .. stateCount - 1 (stateCount is limited to 0 .. states.size()). Returns
// false, leaving any earlier file as it was, when the file cannot be written
// completely.
bool WriteScoreFile(const std::string& path, const TScoreParams& params, const std::vector<int8_t>& states,
                    int64_t stateCount);
