// Any bytes as a .psf score file read into a recording of 0 to 4095 epochs
// (the first two input bytes choose how many): a file shorter than the
// parameter block is refused and changes nothing; a longer one fills the
// block and the states it can, leaves the rest as they were, and what is
// read is written back byte for byte; the states then go through the block
// summary with a block length of -1 to 62 minutes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sleep/file/ScoreFile.h"
#include "sleep/scoring/SleepSummary.h"
#include "support/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t stateCount = (size_t(data[0]) | (size_t(data[1]) << 8)) & 0xFFF;
  data += 2;
  size -= 2;
  const std::string path = WriteFuzzFile("input.psf", data, size);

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
