#pragma once

#include "platform/Forms.h"

#include <QString>

// The sleep score window: one piezo recording, its scores and block summary.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TSleepScoreForm : public TForm {
 public:
  explicit TSleepScoreForm(QWidget* owner);

  // Loads the piezo recording with its score file and scores it; true when
  // the recording was loaded.
  virtual bool OpenPiezoFile(const QString& fileName) { (void)fileName; return false; }
  virtual void ClosePiezoFile() {}
};

extern TSleepScoreForm* SleepScoreForm;
