#include "ir/ui/FreezForm.h"

TFreezForm* FreezForm = nullptr;

TFreezForm::TFreezForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "FreezForm", "Freezing Behavior", {900, 640}) {}
