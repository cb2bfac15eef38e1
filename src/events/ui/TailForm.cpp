#include "events/ui/TailForm.h"

TTailForm* TailForm = nullptr;

TTailForm::TTailForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "TailForm", "Tail Suspension", {900, 640}) {}
