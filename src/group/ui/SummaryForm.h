#pragma once

#include "platform/Forms.h"

// The group-analysis window.
class TSummaryForm : public TForm {
 public:
  explicit TSummaryForm(QWidget* owner);
};

extern TSummaryForm* SummaryForm;
