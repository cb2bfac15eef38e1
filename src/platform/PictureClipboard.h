#pragma once

#include <QByteArray>
#include <QImage>

// Puts a picture on the clipboard as PNG (and as an image for programs that
// take only that) and as SVG.
void CopyPictureToClipboard(const QImage& image, const QByteArray& svg);
