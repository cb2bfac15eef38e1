/*
 * Derives a recording's base path and finds sibling files whose extensions differ only in case.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

QString BaseNameOf(const QString& path) {
  const qsizetype folderEnd = path.lastIndexOf('/');
  // For "a.b/RAT01.IRA" the dot at 9 follows the slash at 3, giving "a.b/RAT01"; for "a.b/RAT01"
  // the only dot, at 1, precedes the slash, so the path is kept.
  const qsizetype dot = path.lastIndexOf('.');
  // A leading dot starts a hidden name, not an extension.
  return dot > folderEnd + 1 ? path.left(dot) : path;
}

QString SiblingFile(const QString& baseName, const QString& ext) {
  const QString wanted = baseName + ext;
  if (QFileInfo::exists(wanted)) return wanted;
  const QFileInfo base(baseName);
  const QString stem = base.fileName();
  const QString folder = baseName.left(baseName.size() - stem.size());
  for (const QString& entry : base.dir().entryList(QDir::Files)) {
    // The stem must match exactly and only the extension is compared ignoring case; the first
    // match in the folder's listing wins.
    if (entry.size() == stem.size() + ext.size() && entry.startsWith(stem) &&
        entry.endsWith(ext, Qt::CaseInsensitive))
      return folder + entry;
  }
  return wanted;
}
