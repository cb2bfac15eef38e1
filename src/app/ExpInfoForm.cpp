/*
 * Shows the beam session's recording header in five rows of read-only labels. The constructor
 * builds the rows, then subscribes to the session's news and keeps the subscription in a member so
 * the handler lasts as long as the form. Opened fills every label, LoadedForGroup fills all but
 * the protocol, and Closed empties them all. Header texts are converted from Cp1252 before
 * display.
 */
#include "app/ExpInfoForm.h"

#include "common/Cp1252.h"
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
  // The panel fills its own background, so the white Window colour set below shows behind the
  // label.
  panel->setFrameShape(QFrame::StyledPanel);
  panel->setAutoFillBackground(true);
  QPalette white = panel->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel->setPalette(white);
  auto* label = NewControl<QLabel>(labelName, panel);
  // Plain text, so header fields are never taken as rich-text markup.
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(holds);
  auto* layout = new QHBoxLayout(panel);
  layout->addWidget(label);
  rows->addWidget(panel);
  return label;
}

}  // namespace

TExpInfoForm::TExpInfoForm(TBeamSession& session, QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "ExpInfoForm", "Experiment Info", {422, 203}), session_(session) {
  auto* rows = new QVBoxLayout(ScrollingClientArea());
  SubjectLabel = AddRow(rows, "SubjectPanel", "SubjectLabel", "Subject");
  ResearcherLabel = AddRow(rows, "ResearcherPanel", "ResearcherLabel", "Researcher");
  ExpLabel = AddRow(rows, "ExpPanel", "ExpLabel", "Experiment");
  ProtocolLabel = AddRow(rows, "ProtocolPanel", "ProtocolLabel", "Protocol");
  CommentLabel = AddRow(rows, "CommentPanel", "CommentLabel", "Comment");
  newsSubscription_ = session_.OnNews([this](TBeamNews news) {
    // The group run's reader leaves the protocol shown as it was.
    if (news == TBeamNews::Opened || news == TBeamNews::LoadedForGroup) ShowHeader(news == TBeamNews::Opened);
    if (news == TBeamNews::Closed) Clear();
  });
}

void TExpInfoForm::ShowHeader(bool withProtocol) {
  const IRFileHeader& h = session_.SubjectData.Header;
  auto text = [](const std::string& field) { return QString::fromStdString(Cp1252ToUtf8(field)); };
  SubjectLabel->setText(text(h.Subject));
  ResearcherLabel->setText(text(h.Researcher));
  ExpLabel->setText(text(h.Experiment));
  CommentLabel->setText(text(h.Comment));
  // Only with withProtocol does the protocol label change, so a group load keeps the protocol
  // shown before.
  if (withProtocol) ProtocolLabel->setText("Protocol: " + QString::fromStdString(h.Protocol));
}

void TExpInfoForm::Clear() {
  for (QLabel* label : {SubjectLabel, ResearcherLabel, ExpLabel, ProtocolLabel, CommentLabel}) label->clear();
}
