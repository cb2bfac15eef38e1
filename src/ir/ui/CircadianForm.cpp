#include "ir/ui/CircadianForm.h"

TCircadianForm* CircadianForm = nullptr;

TCircadianForm::TCircadianForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "CircadianForm", "Circadian Activity", {920, 640}) {}
