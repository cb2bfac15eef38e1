/*
 * Gives the process one scratch folder, under /dev/shm when that is a directory and the temp
 * folder otherwise, named by process id so parallel runs keep apart; WriteFuzzFile writes each
 * input there under the given name and returns its path, and FuzzCheck prints the promise and
 * aborts when its condition is false.
 */
#include "support/FuzzFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fixtures/Bytes.h"

namespace {

// Removes the scratch folder when the run ends normally.
struct TScratchFolder {
  std::filesystem::path Path;
  TScratchFolder() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    Path = base / ("murovan-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(Path);
  }
  ~TScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

}  // namespace

const std::string& FuzzScratchFolder() {
  // Function-local static: the folder is made on the first call and removed by its destructor only
  // at normal exit, not after abort.
  static const TScratchFolder folder;
  static const std::string path = folder.Path.string();
  return path;
}

std::string WriteFuzzFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = FuzzScratchFolder() + "/" + name;
  WriteFileBytes(path, std::vector<uint8_t>(data, data + size));
  return path;
}

void FuzzCheck(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "Broken promise: %s\n", promise);
  std::abort();
}
