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
bool ReadScoreFile(const std::string& path, TScoreParams& params, std::vector<int8_t>& states);

// Creates or replaces the file with params and the states of epochs
// 0 .. stateCount - 1 (stateCount is limited to 0 .. states.size()). Returns
// false, leaving any earlier file as it was, when the file cannot be written
// completely.
bool WriteScoreFile(const std::string& path, const TScoreParams& params, const std::vector<int8_t>& states,
                    int64_t stateCount);
