#include "sleep/file/ScoreFile.h"

#include <algorithm>
#include <cstdio>

#include "common/FileCommit.h"
#include "sleep/file/FileHandle.h"

bool ReadScoreFile(const std::string& path, TScoreParams& params, std::vector<int8_t>& states) {
  TFileHandle f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  // Read into scratch first so that a read error changes nothing; a score file
  // is never larger than the block plus the states it can fill.
  std::vector<uint8_t> bytes(kScoreParamsSize + states.size());
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f.get());
  if (std::ferror(f.get()) || got < size_t(kScoreParamsSize)) return false;
  std::copy(bytes.begin(), bytes.begin() + kScoreParamsSize, params.Bytes.begin());
  if (got > size_t(kScoreParamsSize))
    std::copy(bytes.begin() + kScoreParamsSize, bytes.begin() + got, reinterpret_cast<uint8_t*>(states.data()));
  return true;
}

bool WriteScoreFile(const std::string& path, const TScoreParams& params, const std::vector<int8_t>& states,
                    int64_t stateCount) {
  const size_t count = size_t(std::clamp<int64_t>(stateCount, 0, int64_t(states.size())));
  // Saved whole or not at all, so a failed save (a full disk) never costs the
  // scores saved before.
  TFileCommit file(path);
  return file.Write(params.Bytes.data(), params.Bytes.size()) && file.Write(states.data(), count) && file.Commit();
}
