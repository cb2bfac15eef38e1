#pragma once

#include "platform/Forms.h"

// The score data window: wake and sleep per time block of a piezo recording.
class TInfoForm : public TForm {
 public:
  explicit TInfoForm(QWidget* owner);

  // The results page's tool panel; disabled in the form.
  QWidget* ResultToolPanel;
};

extern TInfoForm* InfoForm;
