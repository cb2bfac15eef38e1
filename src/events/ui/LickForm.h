#pragma once

#include "platform/Forms.h"

// The water lick window: licks, bouts and shocks per time block.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TLickForm : public TForm {
 public:
  explicit TLickForm(QWidget* owner);

  virtual void ClearLickResults() {}
};

extern TLickForm* LickForm;
