/*
 * Open and save dialogs build a request from their kept filter, index and name, send it through
 * the dialog seam, and store the chosen path only when one comes back. Each shared dialog is a
 * function-local static, so its state persists across calls.
 */
#include "platform/FileDialogs.h"

#include "platform/DialogSeam.h"

#include <QFileInfo>

namespace {

QString BareExtension(QString ext) {
  while (ext.startsWith('*') || ext.startsWith('.')) ext.remove(0, 1);
  return ext;
}

}  // namespace

TFileRequest TFileDialog::Request(const QString& defaultExt) const {
  return TFileRequest{Filter, FilterIndex, FileName, defaultExt};
}

bool TOpenDialog::Execute() {
  const QString chosen = Dialogs().OpenFile(Request(QString()));
  if (chosen.isEmpty()) return false;
  FileName = chosen;
  return true;
}

bool TSaveDialog::Execute() {
  const QString ext = BareExtension(DefaultExt);
  QString chosen = Dialogs().SaveFile(Request(ext));
  if (chosen.isEmpty()) return false;
  // A chosen "run" becomes "run.psf".
  if (!ext.isEmpty() && QFileInfo(chosen).suffix().isEmpty()) chosen += "." + ext;
  FileName = chosen;
  return true;
}

TOpenDialog& SharedOpenDialog() {
  static TOpenDialog dialog;
  return dialog;
}

TSaveDialog& SharedSaveDialog() {
  static TSaveDialog dialog;
  return dialog;
}
