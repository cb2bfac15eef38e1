#pragma once

#include "platform/Forms.h"

// The Butterworth filter window: filters a generated test signal.
class TBWFilterForm : public TForm {
 public:
  explicit TBWFilterForm(QWidget* owner);
};

extern TBWFilterForm* BWFilterForm;
