#include "ir/ui/IRForm.h"

TIRForm* IRForm = nullptr;

TIRForm::TIRForm(QWidget* owner)
    : TForm(TFormKind::MdiChild, owner, "IRForm", "Locomotion", {1024, 700}) {}
