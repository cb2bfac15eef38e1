#include "sleep/file/ScoreFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "common/FileCommit.h"
#include "common/FileHandle.h"

namespace {

enum class TOpening { Opened, Missing, Unreadable };

// Opens the file at path for reading when it is a plain file. Anything else
// in its place (a folder, a pipe, a device) is never opened: opening a pipe
// waits for a writer that may never come. A path with no file at all is
// missing; one that is there but cannot be opened (no read permission, a
// loop of links) is unreadable.
TFileHandle OpenPlainFile(const std::string& path, TOpening& opening) {
  struct stat entry {};
  if (::stat(path.c_str(), &entry) != 0) {
    opening = errno == ENOENT || errno == ENOTDIR ? TOpening::Missing : TOpening::Unreadable;
    return nullptr;
  }
  TFileHandle f(S_ISREG(entry.st_mode) ? std::fopen(path.c_str(), "rb") : nullptr);
  opening = f ? TOpening::Opened : TOpening::Unreadable;
  return f;
}

// The file's first bytes, at most the parameter block and maxStates states,
// into a scratch buffer, so that a read error changes nothing; false when
// they cannot be read. fileSize gets the whole file's size.
bool ReadHead(std::FILE* f, size_t maxStates, std::vector<uint8_t>& bytes, int64_t& fileSize) {
  if (fseeko(f, 0, SEEK_END) != 0 || (fileSize = ftello(f)) < 0 || fseeko(f, 0, SEEK_SET) != 0) return false;
  bytes.resize(size_t(std::min<int64_t>(fileSize, int64_t(kScoreParamsSize + maxStates))));
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  return !std::ferror(f) && got == bytes.size();
}

void Commit(const std::vector<uint8_t>& bytes, TScoreParams& params, std::vector<int8_t>& states) {
  std::copy(bytes.begin(), bytes.begin() + kScoreParamsSize, params.Bytes.begin());
  std::copy(bytes.begin() + kScoreParamsSize, bytes.end(), reinterpret_cast<uint8_t*>(states.data()));
}

TScoreFileResult Refused(const std::string& problem) { return {TScoreFileState::Refused, problem}; }

std::string Number(long long value) { return std::to_string(value); }

}  // namespace

bool ReadScoreFile(const std::string& path, TScoreParams& params, std::vector<int8_t>& states) {
  TOpening opening;
  TFileHandle f = OpenPlainFile(path, opening);
  std::vector<uint8_t> bytes;
  int64_t fileSize = 0;
  if (!f || !ReadHead(f.get(), states.size(), bytes, fileSize) || bytes.size() < size_t(kScoreParamsSize))
    return false;
  Commit(bytes, params, states);
  return true;
}

TScoreFileResult ReadRecordingScoreFile(const std::string& path, int epochCount, TScoreParams& params,
                                        std::vector<int8_t>& states) {
  TOpening opening;
  TFileHandle f = OpenPlainFile(path, opening);
  // A file that is there but cannot be read is no missing file: its scores
  // may be the user's, so it is named and never replaced without asking.
  if (opening == TOpening::Missing) return {};
  static const std::string kUnreadable = "It cannot be read.";
  if (!f) return Refused(kUnreadable);
  std::vector<uint8_t> bytes;
  int64_t fileSize = 0;
  if (!ReadHead(f.get(), states.size(), bytes, fileSize)) return Refused(kUnreadable);
  if (fileSize < kScoreParamsSize)
    return Refused("It holds " + Number(fileSize) + " bytes, fewer than the " + Number(kScoreParamsSize) +
                   " bytes of a score file's parameter block.");
  const int64_t stateCount = fileSize - kScoreParamsSize;
  if (stateCount > int64_t(states.size()))
    return Refused("It holds " + Number(stateCount) + " epoch states; a score file of this recording holds at most " +
                   Number(int64_t(states.size())) + ".");
  TScoreParams read;
  std::copy(bytes.begin(), bytes.begin() + kScoreParamsSize, read.Bytes.begin());
  if (read.EpochCount() != epochCount)
    return Refused("It is the score file of a recording of " + Number(read.EpochCount()) +
                   " epochs; this recording has " + Number(epochCount) + ".");
  // 0 unscored, 1 wake and 2 sleep are the only states there are.
  const auto odd =
      std::find_if(bytes.begin() + kScoreParamsSize, bytes.end(), [](uint8_t state) { return state > 2; });
  if (odd != bytes.end())
    return Refused("Epoch " + Number(odd - bytes.begin() - kScoreParamsSize) + " holds the state " + Number(*odd) +
                   "; a score file holds only 0 (unscored), 1 (wake) and 2 (sleep).");
  Commit(bytes, params, states);
  return {TScoreFileState::Read, ""};
}

bool WriteScoreFile(const std::string& path, const TScoreParams& params, const std::vector<int8_t>& states,
                    int64_t stateCount) {
  const size_t count = size_t(std::clamp<int64_t>(stateCount, 0, int64_t(states.size())));
  // Saved whole or not at all, so a failed save (a full disk) never costs the
  // scores saved before.
  TFileCommit file(path);
  return file.Write(params.Bytes.data(), params.Bytes.size()) && file.Write(states.data(), count) && file.Commit();
}
