/*
 * Runs Qt's own file dialog and message box modally over the active window, translating between
 * the seam's request types and Qt's. The file dialog returns the first chosen path, or an empty
 * string when cancelled. The message box maps the pressed standard button back to the seam's
 * button.
 */
#include "platform/QtDialogs.h"

#include "platform/BusyCursor.h"
#include "platform/FileFilter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString RunFileDialog(const TFileRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // Qt's own dialog matches name filters case-insensitively, as the recordings'
  // extensions need; native dialogs may not.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QStringList filters = QtNameFilters(request.Filter);
  dialog.setNameFilters(filters);
  // FilterIndex counts from 1; 0, or an index past the end of the list, keeps the dialog's default
  // filter.
  if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.FilterIndex - 1]);
  if (!request.DefaultExt.isEmpty()) dialog.setDefaultSuffix(request.DefaultExt);
  if (!request.FileName.isEmpty()) dialog.selectFile(request.FileName);
  const TAskingCursor asking;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QMessageBox::Icon QtIcon(TMessageIcon icon) {
  switch (icon) {
    case TMessageIcon::Information: return QMessageBox::Information;
    case TMessageIcon::Warning: return QMessageBox::Warning;
    case TMessageIcon::Stop: return QMessageBox::Critical;
    case TMessageIcon::Question: return QMessageBox::Question;
    case TMessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

QString TQtDialogs::OpenFile(const TFileRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

QString TQtDialogs::SaveFile(const TFileRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave);
}

TMessageButton TQtDialogs::ShowMessageBox(const TMessage& message) {
  static const std::pair<TMessageButton, QMessageBox::StandardButton> buttons[] = {
      {mbOk, QMessageBox::Ok}, {mbCancel, QMessageBox::Cancel},
      {mbYes, QMessageBox::Yes}, {mbNo, QMessageBox::No}};
  QMessageBox box(QtIcon(message.Icon), message.Caption, message.Text, QMessageBox::NoButton,
                  QApplication::activeWindow());
  // Plain text shows characters such as < in the message exactly as written.
  box.setTextFormat(Qt::PlainText);
  // Buttons are added in the table's order whatever order the bits are in, and a default is set
  // only if it is among the buttons shown.
  for (const auto& [ours, qt] : buttons)
    if (message.Buttons & ours) {
      box.addButton(qt);
      if (message.DefaultButton == ours) box.setDefaultButton(qt);
    }
  const TAskingCursor asking;
  const int pressed = box.exec();
  for (const auto& [ours, qt] : buttons)
    if (pressed == qt) return ours;
  // A result that matches none of the table's buttons counts as Cancel when Cancel was offered,
  // and as Ok otherwise.
  return (message.Buttons & mbCancel) ? mbCancel : mbOk;
}
