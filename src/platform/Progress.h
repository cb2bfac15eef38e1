#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// Long work on the one GUI thread (an analysis with its tables, a workbook
// save, a group run) lives inside a TProgress, from its first step to the
// moment its results are on screen. From the start, what the user clicks or
// types in any window is dropped, never kept to run after the work; input
// still waiting when the work ends is dropped too. Its reports let the
// windows paint several times a second, and once the work has gone on for
// about a second without showing progress of its own, a dialog shows the
// step's caption and a bar. While the windows paint in the middle of the work
// the windows' timers skip their ticks, so no handler runs inside it. A
// message box asked in the middle of the work takes the user's answer; the
// rest stays blocked by it.
//
// Progress nests: an inner one reports into the outer one's dialog, which
// closes with the outer one.
class TProgress {
 public:
  TProgress();
  // Drops the input that arrived since the windows last painted.
  ~TProgress();
  TProgress(const TProgress&) = delete;
  TProgress& operator=(const TProgress&) = delete;

  // A new step with its caption ("Analysing") and its length in units of
  // Advance; a step of length 0 shows a bar without an end.
  void Step(const QString& caption, int64_t length = 0);
  // How many units of the current step are done. Cheap enough to call
  // often: it looks at the clock and paints only a few times a second.
  void Advance(int64_t done);
  // Lets the windows paint now: for work that shows its own progress in a
  // window (the group run's file count), which holds off the dialog.
  void LetWindowsPaint();
  // Runs work on a worker thread while this thread keeps reporting the
  // current step, so that the windows keep painting through one long call
  // that cannot report. The work must touch nothing the windows use; what it
  // throws is thrown here.
  void RunOnWorker(const std::function<void()>& work);

  // Whether a progress is letting the windows paint in the middle of its
  // work: timers do not tick then.
  static bool LettingWindowsPaint();
};

// Lets a test read the dialog without waiting a second: while a watcher is
// installed the dialog shows at the first step, and the watcher hears each
// step once the dialog shows it and the windows have painted.
class TProgressWatcher {
 public:
  virtual ~TProgressWatcher() = default;
  virtual void StepShown(const QString& caption) = 0;
};

// Installs watcher (nullptr: none) and returns the one it replaces.
TProgressWatcher* InstallProgressWatcher(TProgressWatcher* watcher);
