/*
 * Encodes the image as PNG in memory, then puts the PNG, the image itself and the given SVG bytes
 * on the clipboard as one set of formats.
 */
#include "platform/PictureClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void CopyPictureToClipboard(const QImage& image, const QByteArray& svg) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  auto* data = new QMimeData;
  data->setImageData(image);
  data->setData("image/png", png);
  data->setData("image/svg+xml", svg);
  QGuiApplication::clipboard()->setMimeData(data);
}
