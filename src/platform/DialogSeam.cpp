/*
 * Routes message boxes through whichever seam is installed, falling back to one function-local Qt
 * dialogs object created on first use.
 */
#include "platform/DialogSeam.h"

#include "platform/QtDialogs.h"

namespace {
TDialogSeam* installed = nullptr;
}

TDialogSeam& Dialogs() {
  static TQtDialogs qtDialogs;
  return installed ? *installed : qtDialogs;
}

// The pointer is only stored, never deleted; returning the previous seam lets a test restore it.
TDialogSeam* InstallDialogSeam(TDialogSeam* seam) {
  TDialogSeam* previous = installed;
  installed = seam;
  return previous;
}

TMessageButton MessageBox(const QString& text, const QString& caption, int buttons,
                          TMessageIcon icon, int defaultButton) {
  return Dialogs().ShowMessageBox(TMessage{text, caption, buttons, icon, defaultButton});
}
