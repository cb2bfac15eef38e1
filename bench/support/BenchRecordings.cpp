/*
 * Generates synthetic recordings on demand and caches each path by length and extension, so each
 * file is written at most once per process. The files go into a folder of their own that is made
 * on first use and removed when the static cache is destroyed at exit. Also builds benchmark names
 * and registers steps under them.
 */
#include "support/BenchRecordings.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <utility>

#include "fixtures/SyntheticSessions.h"

namespace {

TSessionSpec SpecFor(int64_t seconds, bool withPiezo) {
  TSessionSpec spec;
  // Lengths up to an hour become an open-field session and longer ones a home-cage session: 3600
  // gives OpenField, 86400 gives HomeCage.
  spec.Kind = seconds <= 3600 ? TSessionKind::OpenField : TSessionKind::HomeCage;
  spec.Seconds = seconds;
  spec.WithPiezo = withPiezo;
  return spec;
}

// The written files of this process, in a folder of its own.
class TGeneratedFiles {
 public:
  ~TGeneratedFiles() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  // The returned reference points into the map, and std::map nodes do not move when others are
  // inserted, so callers may keep it.
  const std::string& Get(int64_t seconds, const char* extension) {
    const auto key = std::make_pair(seconds, std::string(extension));
    auto found = paths_.find(key);
    if (found != paths_.end()) return found->second;
    if (folder_.empty()) {
      // The process id in the folder name keeps runs that happen at the same time apart.
      folder_ = std::filesystem::temp_directory_path() / ("murovan-bench-" + std::to_string(getpid()));
      std::filesystem::create_directories(folder_);
    }
    const std::string path = (folder_ / (std::to_string(seconds) + "s" + extension)).string();
    // Any extension other than ".piz" is written as a beam recording.
    const bool piezo = key.second == ".piz";
    const TSession session = MakeSession(SpecFor(seconds, piezo));
    if (piezo)
      WritePiezoFile(path, session.Piezo);
    else
      session.Ira.Write(path);
    return paths_[key] = path;
  }

 private:
  std::filesystem::path folder_;
  std::map<std::pair<int64_t, std::string>, std::string> paths_;
};

TGeneratedFiles& Files() {
  static TGeneratedFiles files;
  return files;
}

}  // namespace

const std::string& GeneratedIraFile(int64_t seconds) { return Files().Get(seconds, ".ira"); }
const std::string& GeneratedPizFile(int64_t seconds) { return Files().Get(seconds, ".piz"); }

std::string StepName(const char* kind, const TRecordingLength& length, const char* step) {
  return std::string(kind) + "/" + length.Name + "/" + step;
}

benchmark::internal::Benchmark* RegisterStep(const char* kind, const TRecordingLength& length, const char* step,
                                             TStepFunction fn) {
  const std::string name = StepName(kind, length, step);
  // The recording length in seconds is passed to fn as its extra argument.
  return benchmark::RegisterBenchmark(name.c_str(), fn, length.Seconds)->Unit(benchmark::kMillisecond);
}
