#include "common/FileCommit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace {

// Hidden beside the target and named after it, so that a file left by a
// crash shows whose save it was.
std::string TemporaryName(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path(target);
  const std::string folder = path.parent_path().string();
  return (folder.empty() ? "" : folder + "/") + "." + path.filename().string() + "." +
         std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

}  // namespace

TFileCommit::TFileCommit(std::string target) : target_(std::move(target)) {
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) {
    Fail("it is a folder");
    return;
  }
  if (exists && ::access(target_.c_str(), W_OK) != 0) {
    Fail("the file is read-only");
    return;
  }
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temporary_ = TemporaryName(target_);
    // Exclusive: the fresh file overwrites nothing, whoever else saves here.
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) {
      temporary_.clear();
      FailWithErrno();
      return;
    }
  }
  if (fd_ < 0) {
    temporary_.clear();
    Fail("no free temporary name in its folder");
    return;
  }
  // The saved file keeps the access rights of the one it replaces.
  if (exists) ::fchmod(fd_, existing.st_mode & 07777);
}

TFileCommit::~TFileCommit() {
  if (fd_ >= 0) ::close(fd_);
  if (!committed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

bool TFileCommit::Fail(std::string cause) {
  if (cause_.empty()) cause_ = std::move(cause);
  return false;
}

bool TFileCommit::FailWithErrno() { return Fail(std::strerror(errno)); }

bool TFileCommit::Write(const void* data, size_t size) {
  if (Failed()) return false;
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd_, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? FailWithErrno() : Fail("nothing could be written");
    bytes += written;
    size -= size_t(written);
  }
  return true;
}

bool TFileCommit::Commit() {
  if (Failed()) return false;
  // A disk that fills up as the system writes out what it has buffered says
  // so only here: the file must not take the target's place before.
  if (::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP && errno != ENOSYS) return FailWithErrno();
  const int closed = ::close(fd_);
  fd_ = -1;
  if (closed != 0) return FailWithErrno();
  if (std::rename(temporary_.c_str(), target_.c_str()) != 0) return FailWithErrno();
  committed_ = true;
  return true;
}

bool SaveFileBytes(const std::string& path, const void* data, size_t size, std::string& cause) {
  TFileCommit file(path);
  const bool saved = file.Write(data, size) && file.Commit();
  cause = file.Cause();
  return saved;
}
