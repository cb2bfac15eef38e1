#include "events/ui/EventForm.h"

TEventForm* EventForm = nullptr;

TEventForm::TEventForm(QWidget* owner)
    : TForm(TFormKind::Normal, owner, "EventForm", "Event", {900, 600}) {}
