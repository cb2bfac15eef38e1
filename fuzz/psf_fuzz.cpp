// Any bytes as a .psf score file read into a recording of 0 to 4095 epochs
// (the first two input bytes choose how many): a file shorter than the
// parameter block is refused and changes nothing; a longer one fills the
// block and the states it can, leaves the rest as they were, and what is
// read is written back byte for byte; the states then go through the block
// summary with a block length of -1 to 62 minutes. Read as that recording's
// own score file, it is taken exactly when its block is for that many epochs
// and it holds no more states than the epochs and their padding, each 0, 1
// or 2; a refused file says why and changes nothing.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/LittleEndian.h"
#include "sleep/file/ScoreFile.h"
#include "sleep/scoring/Scores.h"
#include "sleep/scoring/SleepSummary.h"
#include "support/FuzzFile.h"

namespace {

void CheckOwnScoreFile(const std::string& path, const uint8_t* data, size_t size, size_t epochCount) {
  TScoreParams own;
  const TScoreParams fresh = own;
  std::vector<int8_t> states(epochCount + kStatePadding, 9);
  const TScoreFileResult result = ReadRecordingScoreFile(path, int(epochCount), own, states);
  const bool isOwn = size >= size_t(kScoreParamsSize) && size - kScoreParamsSize <= states.size() &&
                     ReadI32(data + TScoreParams::kEpochCount) == int32_t(epochCount) &&
                     std::all_of(data + kScoreParamsSize, data + size, [](uint8_t state) { return state <= 2; });
  FuzzCheck(result.State == (isOwn ? TScoreFileState::Read : TScoreFileState::Refused),
            "a recording reads its own score file and refuses any other");
  if (!isOwn) {
    FuzzCheck(!result.Problem.empty() && own.Bytes == fresh.Bytes &&
                  std::all_of(states.begin(), states.end(), [](int8_t s) { return s == 9; }),
              "a refused score file says why and changes nothing");
    return;
  }
  FuzzCheck(std::memcmp(own.Bytes.data(), data, kScoreParamsSize) == 0, "its block is the file's");
  for (size_t i = 0; i < states.size(); ++i)
    FuzzCheck(states[i] == (kScoreParamsSize + i < size ? int8_t(data[kScoreParamsSize + i]) : 9),
              "its states are the file's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t stateCount = (size_t(data[0]) | (size_t(data[1]) << 8)) & 0xFFF;
  data += 2;
  size -= 2;
  const std::string path = WriteFuzzFile("input.psf", data, size);
  CheckOwnScoreFile(path, data, size, stateCount);

  TScoreParams params;
  const TScoreParams fresh = params;
  std::vector<int8_t> states(stateCount, 9);
  const bool read = ReadScoreFile(path, params, states);
  if (size < size_t(kScoreParamsSize)) {
    FuzzCheck(!read && params.Bytes == fresh.Bytes &&
                  std::all_of(states.begin(), states.end(), [](int8_t s) { return s == 9; }),
              "a file shorter than its parameter block changes nothing");
    return 0;
  }
  FuzzCheck(read, "a readable file is read");
  FuzzCheck(std::memcmp(params.Bytes.data(), data, kScoreParamsSize) == 0, "the block is the file's first bytes");
  const size_t stateBytes = std::min(size - kScoreParamsSize, stateCount);
  for (size_t i = 0; i < stateCount; ++i)
    FuzzCheck(states[i] == (i < stateBytes ? int8_t(data[kScoreParamsSize + i]) : 9), "states as the file holds them");

  const std::string copy = FuzzScratchFolder() + "/copy.psf";
  FuzzCheck(WriteScoreFile(copy, params, states, int64_t(stateBytes)), "the score file is written");
  TScoreParams again;
  std::vector<int8_t> statesAgain(stateCount, 9);
  FuzzCheck(ReadScoreFile(copy, again, statesAgain), "the written file is read");
  FuzzCheck(again.Bytes == params.Bytes && statesAgain == states, "a score file survives a round trip");

  TScores scores;
  scores.Params = params;
  scores.States = states;
  scores.DataSeconds = int(stateCount) * 10;
  const int blockMinutes = int(stateCount % 64) - 1;
  const TSleepSummary summary = BuildSleepSummary(scores, blockMinutes, TSummaryUnit::Percent);
  FuzzCheck(summary.BlockCount >= 0 && summary.Table.RowCount() == summary.BlockCount + 3, "a row per block");
  for (int b = 0; b < summary.BlockCount; ++b) {
    const double sleep = scores.BlockSleep[size_t(b)];
    FuzzCheck(sleep >= 0 && sleep <= 100.0001 && scores.BlockWake[size_t(b)] + sleep > 99.999,
              "a block's wake and sleep share its time");
  }
  return 0;
}
