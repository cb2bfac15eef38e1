#pragma once

#include "platform/Forms.h"

// The event window: created at start-up and never shown.
class TEventForm : public TForm {
 public:
  explicit TEventForm(QWidget* owner);
};

extern TEventForm* EventForm;
