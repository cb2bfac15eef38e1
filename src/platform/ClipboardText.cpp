/*
 * Puts the UTF-8 bytes on the clipboard under both plain-text MIME types; the clipboard takes
 * ownership of the new mime data.
 */
#include "platform/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyTextToClipboard(const QByteArray& utf8Text) {
  auto* data = new QMimeData;
  data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8Text);
  data->setData(QStringLiteral("text/plain"), utf8Text);
  QGuiApplication::clipboard()->setMimeData(data);
}
