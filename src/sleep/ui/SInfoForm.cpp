#include "sleep/ui/SInfoForm.h"

TSInfoForm* SInfoForm = nullptr;

TSInfoForm::TSInfoForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SInfoForm", "SInfoForm", {243, 439}) {}
