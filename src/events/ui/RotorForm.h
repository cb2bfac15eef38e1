#pragma once

#include "platform/Forms.h"

// The rotarod window: time on the rod per lane and trial.
class TRotorForm : public TForm {
 public:
  explicit TRotorForm(QWidget* owner);
};

extern TRotorForm* RotorForm;
