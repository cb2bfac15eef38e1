#pragma once

#include <QString>

#include <cstdint>

// Long work on the one GUI thread (an analysis with its tables, a workbook
// save) reports its steps through a TProgress that lives as long as the work.
// Once the work has run for about a second, a dialog shows the step's caption
// and a bar, and from then on each report lets the windows paint. The dialog
// is modal to the application, so what the user clicks or types in the
// windows meanwhile is dropped, never kept to run after the work; the
// windows' timers skip their ticks while it lets them paint, so no handler
// runs in the middle of the work. Work that ends sooner shows nothing.
//
// Progress nests: an inner one reports into the outer one's dialog, which
// closes with the outer one.
class TProgress {
 public:
  TProgress();
  ~TProgress();
  TProgress(const TProgress&) = delete;
  TProgress& operator=(const TProgress&) = delete;

  // A new step with its caption ("Analysing") and its length in units of
  // Advance; a step of length 0 shows a bar without an end.
  void Step(const QString& caption, int64_t length = 0);
  // How many units of the current step are done. Cheap enough to call
  // often: it looks at the clock and paints only a few times a second.
  void Advance(int64_t done);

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
