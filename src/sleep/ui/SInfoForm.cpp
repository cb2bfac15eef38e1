/*
 * Shows the scoring parameters of the session's current epoch in a two-column grid of names and
 * values, filled from the rows the session gives. The constructor builds the grid and subscribes
 * to session news. From then on, score and epoch news refill the grid in place, for as long as the
 * subscription held by the form lasts.
 */
#include "sleep/ui/SInfoForm.h"

#include "platform/Controls.h"
#include "platform/StringGrid.h"

#include <QVBoxLayout>

TSInfoForm* SInfoForm = nullptr;

TSInfoForm::TSInfoForm(TSleepSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "SInfoForm", "Segment Information", {243, 439}),
      Session(session) {
  SG = NewControl<TStringGrid>("SG");
  SG->SetColCount(2);
  // ShowSegmentInfo writes from row 0, so the session's first row lands in the fixed header row.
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
  // The subscription is kept in a member, so the window hears news for as long as it exists.
  subscription_ = Session.OnNews([this](TSleepNews news) {
    if (news == TSleepNews::Scores || news == TSleepNews::Epoch) ShowSegmentInfo();
  });
}

void TSInfoForm::ShowSegmentInfo() {
  const auto rows = Session.SegmentInfo();
  for (int row = 0; row < int(rows.size()); ++row)
    for (int col = 0; col < 2; ++col) SG->SetCell(col, row, rows[size_t(row)][size_t(col)]);
}
