#pragma once

#include "platform/Forms.h"

// The tail suspension window: immobility per block.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TTailForm : public TForm {
 public:
  explicit TTailForm(QWidget* owner);

  virtual void ClearTailResults() {}
};

extern TTailForm* TailForm;
