#include "events/ui/FootForm.h"

TFootForm* FootForm = nullptr;

TFootForm::TFootForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "FootForm", "Foot Fault", {900, 640}) {}
