#pragma once

#include "platform/Forms.h"

// The raw sleep-data viewer and manual scorer.
class TSleepDataForm : public TForm {
 public:
  explicit TSleepDataForm(QWidget* owner);
};

extern TSleepDataForm* SleepDataForm;
