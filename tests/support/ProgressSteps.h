#pragma once

#include "platform/Progress.h"

#include <QString>

#include <functional>
#include <vector>

// The progress dialog as the user sees it at each step. Installed for its
// lifetime, it makes the dialog show at the first step, however short the
// work, so that a test reads the steps without waiting.
class TProgressSteps : public TProgressWatcher {
 public:
  TProgressSteps();
  ~TProgressSteps() override;
  TProgressSteps(const TProgressSteps&) = delete;
  TProgressSteps& operator=(const TProgressSteps&) = delete;

  struct TSeen {
    QString Caption;    // the step the work reported
    QString OnScreen;   // the dialog's step text
    bool Modal = false; // the dialog was on screen as the application's modal window
  };
  std::vector<TSeen> Seen;
  // Runs at each step, while the dialog is on screen.
  std::function<void()> AtStep;

  std::vector<QString> Captions() const;
  void StepShown(const QString& caption) override;

 private:
  TProgressWatcher* previous_;
};
