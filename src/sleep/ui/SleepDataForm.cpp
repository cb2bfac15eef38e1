#include "sleep/ui/SleepDataForm.h"

TSleepDataForm* SleepDataForm = nullptr;

TSleepDataForm::TSleepDataForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SleepDataForm", "Original Sleep Data Plot", {1280, 600}) {}
