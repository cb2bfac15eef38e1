/*
 * Stands in for the application's file and message dialogs while installed, putting the previous
 * seam back when destroyed. It records every request it gets and answers from queued answers, in
 * order.
 */
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCursor>

std::optional<Qt::CursorShape> OverrideCursorShape() {
  const QCursor* cursor = QApplication::overrideCursor();
  if (!cursor) return std::nullopt;
  return cursor->shape();
}

TScriptedDialogs::TScriptedDialogs() : previous_(InstallDialogSeam(this)) {}

TScriptedDialogs::~TScriptedDialogs() { InstallDialogSeam(previous_); }

// Returns an empty string once the queued file answers run out.
QString TScriptedDialogs::NextFile() {
  if (fileAnswers_.empty()) return QString();
  QString answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  return answer;
}

QString TScriptedDialogs::OpenFile(const TFileRequest& request) {
  OpenRequests.push_back(request);
  return NextFile();
}

QString TScriptedDialogs::SaveFile(const TFileRequest& request) {
  SaveRequests.push_back(request);
  return NextFile();
}

// Records the override cursor shape at each message, or nullopt if none. Answers with the next
// queued answer; otherwise with the message's default button; otherwise with the first of Ok,
// Cancel, Yes and No present in Buttons; otherwise with Ok.
TMessageButton TScriptedDialogs::ShowMessageBox(const TMessage& message) {
  Messages.push_back(message);
  MessageCursors.push_back(OverrideCursorShape());
  if (!messageAnswers_.empty()) {
    const TMessageButton answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
  }
  if (message.DefaultButton) return TMessageButton(message.DefaultButton);
  for (TMessageButton button : {mbOk, mbCancel, mbYes, mbNo})
    if (message.Buttons & button) return button;
  return mbOk;
}
