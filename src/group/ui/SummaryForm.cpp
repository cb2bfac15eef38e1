#include "group/ui/SummaryForm.h"

TSummaryForm* SummaryForm = nullptr;

TSummaryForm::TSummaryForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SummaryForm", "Summary", {1024, 720}) {}
