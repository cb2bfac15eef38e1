#include "app/ExpInfoForm.h"

#include "platform/Controls.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TExpInfoForm* ExpInfoForm = nullptr;

namespace {

// One row: a panel holding one label on a white ground.
QLabel* AddRow(QVBoxLayout* rows, const char* panelName, const char* labelName,
               const QString& holds) {
  auto* panel = NewControl<QFrame>(panelName);
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  auto* label = NewControl<QLabel>(labelName, panel);
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(holds);
  auto* layout = new QHBoxLayout(panel);
  layout->addWidget(label);
  rows->addWidget(panel);
  return label;
}

}  // namespace

TExpInfoForm::TExpInfoForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "ExpInfoForm", "Experiment Info", {422, 203}) {
  auto* rows = new QVBoxLayout(ScrollingClientArea());
  SubjectLabel = AddRow(rows, "SubjectPanel", "SubjectLabel", "Subject");
  ResearcherLabel = AddRow(rows, "ResearcherPanel", "ResearcherLabel", "Researcher");
  ExpLabel = AddRow(rows, "ExpPanel", "ExpLabel", "Experiment");
  ProtocolLabel = AddRow(rows, "ProtocolPanel", "ProtocolLabel", "Protocol");
  CommentLabel = AddRow(rows, "CommentPanel", "CommentLabel", "Comment");
}

void TExpInfoForm::Clear() {
  for (QLabel* label : {SubjectLabel, ResearcherLabel, ExpLabel, ProtocolLabel, CommentLabel}) label->clear();
}
