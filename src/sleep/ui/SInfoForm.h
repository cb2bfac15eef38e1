#pragma once

#include "platform/Forms.h"

// The segment information window: one epoch's scoring parameters.
class TSInfoForm : public TForm {
 public:
  explicit TSInfoForm(QWidget* owner);
};

extern TSInfoForm* SInfoForm;
