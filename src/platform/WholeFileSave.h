#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes as the whole file at path in place of any earlier one, only
// once all of them are on the disk (TFileCommit): a save the disk lets down
// leaves the earlier file as it was. A failure raises EPlatformError naming
// what was saved (kind, e.g. "metafile"), the path and the cause.
void SaveWholeFile(const QString& path, const QByteArray& bytes, const QString& kind);
