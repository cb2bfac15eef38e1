#pragma once

#include "platform/Forms.h"

// The freezing window: freezing bouts per stage and minute.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TFreezForm : public TForm {
 public:
  explicit TFreezForm(QWidget* owner);

  virtual void SetupFreezeTable() {}
};

extern TFreezForm* FreezForm;
