/*
 * Measures one open of a recording in a newly spawned copy of the running program, so the open
 * starts in a process that has not yet touched that memory. RegisterFreshStep stores each step's
 * open function in a process-wide map under the benchmark's name and registers a manual-time
 * benchmark. Each iteration spawns /proc/self/exe with the flag, that name and the path, reads the
 * child's one-line report from a pipe, and waits for the child to exit. The child runs
 * RunFreshOpenIfAsked from main, which looks the name up in the same map, so the registrations
 * must run before that call in both processes.
 */
#include "support/FreshProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>

#include "support/PeakMemory.h"

// Passed to posix_spawn so the child gets this process's environment.
extern char** environ;

namespace {

// The child is started as: /proc/self/exe --fresh_open STEP PATH, with the
// write end of the report pipe as this descriptor.
constexpr const char* kFreshOpenFlag = "--fresh_open";
constexpr int kReportFd = 3;

// A function-local static is built on first call, so it exists whenever RegisterFreshStep runs;
// keys are full benchmark names.
std::map<std::string, TOpenOnce>& OpenOfStep() {
  static std::map<std::string, TOpenOnce> opens;
  return opens;
}

struct TFreshOpen {
  double Seconds = 0.0;
  double PeakMB = 0.0;
};

// Reads everything the child writes until it exits; the pipe closes with it.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[256];
  for (;;) {
    // A read interrupted by a signal is retried; end of file or any other error returns what has
    // arrived.
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0)
      text.append(buffer, size_t(n));
    else if (n == 0 || errno != EINTR)
      return text;
  }
}

std::optional<TFreshOpen> OpenInFreshProcess(const std::string& step, const std::string& path) {
  int pipeFds[2];
  // O_CLOEXEC keeps the read end out of the child.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 onto the same descriptor clears close-on-exec too, so the write end
  // reaches the child wherever pipe2 put it.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], kReportFd);
  std::string exe = "/proc/self/exe", flag = kFreshOpenFlag, stepArg = step, pathArg = path;
  char* argv[] = {exe.data(), flag.data(), stepArg.data(), pathArg.data(), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must be closed, or ReadAll would never see end of file.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return std::nullopt;
  }
  // The pipe is drained before waitpid, so a child blocked writing to a full pipe cannot deadlock
  // with a waiting parent.
  const std::string report = ReadAll(pipeFds[0]);
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  TFreshOpen result;
  // A child exit of 1 or 2, a signal, or a report without two numbers all give nullopt.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(report.c_str(), "%lf %lf", &result.Seconds, &result.PeakMB) != 2)
    return std::nullopt;
  return result;
}

void RunFreshStep(benchmark::State& state, const std::string& step, const std::string& path) {
  double peakMB = 0.0;
  for (auto _ : state) {
    const std::optional<TFreshOpen> opened = OpenInFreshProcess(step, path);
    if (!opened) {
      state.SkipWithError("the fresh process did not open the recording");
      break;
    }
    // With manual time, the iteration counts only the child's open and not the spawn or program
    // start.
    state.SetIterationTime(opened->Seconds);
    peakMB = std::max(peakMB, opened->PeakMB);
  }
  state.counters["peak_MB"] = peakMB;
}

}  // namespace

benchmark::internal::Benchmark* RegisterFreshStep(const char* kind, const TRecordingLength& length, const char* step,
                                                  TRecordingFile file, TOpenOnce open) {
  const std::string name = StepName(kind, length, (kFreshPrefix + std::string(step)).c_str());
  // Stored under the name the child receives as STEP.
  OpenOfStep()[name] = open;
  const int64_t seconds = length.Seconds;
  return benchmark::RegisterBenchmark(name.c_str(),
                                      [name, file, seconds](benchmark::State& state) {
                                        // The recording's path is looked up when the benchmark
                                        // runs, not when it is registered.
                                        RunFreshStep(state, name, file(seconds));
                                      })
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime();
}

std::optional<int> RunFreshOpenIfAsked(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], kFreshOpenFlag) != 0) return std::nullopt;
  const auto found = OpenOfStep().find(argv[2]);
  // Exit status 2 means an unknown step; 1 means a refused open or a failed report.
  if (found == OpenOfStep().end()) return 2;
  const std::string path = argv[3];
  const auto start = std::chrono::steady_clock::now();
  const bool opened = found->second(path);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (!opened) return 1;
  // PeakMemoryMB is read after the open, so it is the child's peak since it started; the parent
  // parses this line with "%lf %lf".
  if (dprintf(kReportFd, "%.9f %.3f\n", elapsed.count(), PeakMemoryMB()) < 0) return 1;
  return 0;
}
