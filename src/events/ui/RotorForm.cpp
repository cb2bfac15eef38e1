#include "events/ui/RotorForm.h"

TRotorForm* RotorForm = nullptr;

TRotorForm::TRotorForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "RotorForm", "Rotor Rod", {900, 600}) {}
