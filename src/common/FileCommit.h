#pragma once

#include <cstddef>
#include <string>

// A file saved in place of another only once the whole of it is on the disk:
// it is written under a fresh name in the target's folder, flushed to the
// disk, and renamed over the target. A save that fails on the way (a full
// disk, a file-size limit, a folder that takes no new file) leaves whatever
// the target held before, and no partial file beside it.
class TFileCommit {
 public:
  // Creates the fresh file; Failed() tells when the target cannot be saved.
  explicit TFileCommit(std::string target);
  // Removes the fresh file unless it was committed.
  ~TFileCommit();
  TFileCommit(const TFileCommit&) = delete;
  TFileCommit& operator=(const TFileCommit&) = delete;

  // The fresh file, for writers that open it by name themselves.
  const std::string& TemporaryPath() const { return temporary_; }
  // Appends bytes to the fresh file; false after any failure.
  bool Write(const void* data, size_t size);
  // Flushes the fresh file to the disk and renames it over the target; false
  // on any failure, with the target as it was.
  bool Commit();

  bool Failed() const { return !cause_.empty(); }
  // Why the save failed, in the system's words ("No space left on device");
  // empty while nothing failed.
  const std::string& Cause() const { return cause_; }

 private:
  bool Fail(std::string cause);
  bool FailWithErrno();

  std::string target_;
  std::string temporary_;
  std::string cause_;
  int fd_ = -1;
  bool committed_ = false;
};

// Saves bytes as the whole file at path through a TFileCommit; false with
// the cause on any failure.
bool SaveFileBytes(const std::string& path, const void* data, size_t size, std::string& cause);
