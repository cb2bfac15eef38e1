#pragma once

#include "platform/DialogSeam.h"

#include <Qt>

#include <deque>
#include <optional>
#include <vector>

// The shape of the application's override cursor, or none when the windows
// show their own.
std::optional<Qt::CursorShape> OverrideCursorShape();

// Answers the program's dialogs from a script and records every dialog it was
// asked to show. Installed for its lifetime; the seam it replaced comes back
// when it is destroyed.
class TScriptedDialogs : public TDialogSeam {
 public:
  TScriptedDialogs();
  ~TScriptedDialogs() override;
  TScriptedDialogs(const TScriptedDialogs&) = delete;
  TScriptedDialogs& operator=(const TScriptedDialogs&) = delete;

  // The answer to the next open or save dialog: a path, or "" for Cancel.
  // A file dialog without a scripted answer is cancelled.
  void AnswerFile(const QString& path) { fileAnswers_.push_back(path); }
  // The button pressed in the next message box; without one, the box's first
  // button (OK, Cancel, Yes, No in that order) is pressed.
  void AnswerMessage(TMessageButton button) { messageAnswers_.push_back(button); }

  QString OpenFile(const TFileRequest& request) override;
  QString SaveFile(const TFileRequest& request) override;
  TMessageButton ShowMessageBox(const TMessage& message) override;

  std::vector<TFileRequest> OpenRequests;
  std::vector<TFileRequest> SaveRequests;
  std::vector<TMessage> Messages;
  // The override cursor at the moment each message was shown, beside Messages:
  // whether the work that led to it was showing the busy cursor.
  std::vector<std::optional<Qt::CursorShape>> MessageCursors;

 private:
  QString NextFile();

  TDialogSeam* previous_;
  std::deque<QString> fileAnswers_;
  std::deque<TMessageButton> messageAnswers_;
};
