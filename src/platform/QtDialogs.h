#pragma once

#include "platform/DialogSeam.h"

// The seam's default: Qt's own file dialogs and message boxes.
class TQtDialogs : public TDialogSeam {
 public:
  QString OpenFile(const TFileRequest& request) override;
  QString SaveFile(const TFileRequest& request) override;
  TMessageButton ShowMessageBox(const TMessage& message) override;
};
