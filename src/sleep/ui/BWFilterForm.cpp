#include "sleep/ui/BWFilterForm.h"

TBWFilterForm* BWFilterForm = nullptr;

TBWFilterForm::TBWFilterForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "BWFilterForm", "Butterworth Filter", {800, 600}) {}
