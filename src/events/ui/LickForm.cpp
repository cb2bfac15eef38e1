#include "events/ui/LickForm.h"

TLickForm* LickForm = nullptr;

TLickForm::TLickForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "LickForm", "Water Lick ", {900, 640}) {}
