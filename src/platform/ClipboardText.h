#pragma once

#include <QByteArray>

// Puts UTF-8 text on the system clipboard as plain text. Taking the bytes as
// they are spares a large grid's text a second, UTF-16 copy.
void CopyTextToClipboard(const QByteArray& utf8Text);
