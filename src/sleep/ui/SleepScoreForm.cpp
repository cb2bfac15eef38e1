#include "sleep/ui/SleepScoreForm.h"

TSleepScoreForm* SleepScoreForm = nullptr;

TSleepScoreForm::TSleepScoreForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SleepScoreForm", "Sleep Score", {906, 578}) {}
