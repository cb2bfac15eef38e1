/*
 * Converts the path to the local file-name encoding, hands the bytes to SaveFileBytes and turns
 * its failure cause into an EPlatformError.
 */
#include "platform/WholeFileSave.h"

#include "common/FileCommit.h"
#include "platform/Application.h"

#include <QFile>

#include <string>

void SaveWholeFile(const QString& path, const QByteArray& bytes, const QString& kind) {
  std::string cause;
  if (!SaveFileBytes(QFile::encodeName(path).toStdString(), bytes.constData(), size_t(bytes.size()), cause))
    throw EPlatformError(QString("Cannot write the %1 \"%2\": %3").arg(kind, path, QString::fromLocal8Bit(cause)));
}
