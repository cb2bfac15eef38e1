#include "sleep/ui/SInfoForm.h"

#include "platform/Controls.h"
#include "platform/StringGrid.h"

#include <QVBoxLayout>

TSInfoForm* SInfoForm = nullptr;

TSInfoForm::TSInfoForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SInfoForm", "Segment Information", {243, 439}) {
  SG = NewControl<TStringGrid>("SG");
  SG->SetColCount(2);
  SG->SetRowCount(21);
  SG->SetDefaultColWidth(100);
  // The longest parameter name fits whole.
  SG->SetColWidth(0, 122);
  SG->SetDefaultRowHeight(18);
  SG->SetFixedCols(1);
  SG->SetFixedRows(1);
  SG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SG->setToolTip("Scoring parameters of the epoch");
  auto* layout = new QVBoxLayout(ScrollingClientArea());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(SG);
}
