#pragma once

#include "platform/Forms.h"

// The foot fault window: foot drops and shocks per time block.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TFootForm : public TForm {
 public:
  explicit TFootForm(QWidget* owner);

  virtual void ClearFootDropResults() {}
};

extern TFootForm* FootForm;
