#include "sleep/ui/InfoForm.h"

#include "platform/Controls.h"

TInfoForm* InfoForm = nullptr;

TInfoForm::TInfoForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "InfoForm", "Score Data", {1060, 546}) {
  ResultToolPanel = NewControl<QWidget>("ResultToolPanel", this);
  ResultToolPanel->setEnabled(false);
}
