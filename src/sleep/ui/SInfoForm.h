#pragma once

#include "platform/Forms.h"

class TStringGrid;

// The segment information window: one epoch's scoring parameters, written
// into its grid by the sleep score window.
class TSInfoForm : public TForm {
 public:
  explicit TSInfoForm(QWidget* owner);

  TStringGrid* SG;
};

extern TSInfoForm* SInfoForm;
