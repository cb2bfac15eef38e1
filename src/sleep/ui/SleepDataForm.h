#pragma once

#include "platform/Forms.h"

// The raw sleep-data viewer and manual scorer.
class TSleepDataForm : public TForm {
 public:
  explicit TSleepDataForm(QWidget* owner);

  // Whole epochs of the recording loaded in the sleep score window.
  int EpochCount = 0;

  // Starts scoring at the first page of the loaded recording.
  virtual void ShowSleepPage() {}
};

extern TSleepDataForm* SleepDataForm;
