/*
 * Splits the pipe-separated filter into description and pattern pairs, which feed both Qt's
 * name-filter list and wildcard matching of file names.
 */
#include "platform/FileFilter.h"

#include <QRegularExpression>

std::vector<TFilterEntry> ParseFilter(const QString& filter) {
  std::vector<TFilterEntry> entries;
  const QStringList parts = filter.split('|');
  // Parts are read two at a time: a trailing description without patterns is dropped, and empty
  // ';' parts are skipped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    entries.push_back({parts[i], parts[i + 1].split(';', Qt::SkipEmptyParts)});
  return entries;
}

QStringList QtNameFilters(const QString& filter) {
  QStringList result;
  for (const TFilterEntry& entry : ParseFilter(filter)) {
    const QString patterns = entry.Patterns.join(' ');
    // Qt takes the patterns from the description's last parentheses; keep the
    // description as shown when it already names the same patterns.
    if (entry.Description.endsWith("(" + patterns + ")", Qt::CaseInsensitive))
      result << entry.Description;
    else
      result << entry.Description + " (" + patterns + ")";
  }
  return result;
}

bool FilterEntryMatches(const TFilterEntry& entry, const QString& fileName) {
  for (const QString& pattern : entry.Patterns) {
    // Each pattern becomes an anchored regular expression, so the whole name must match.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    if (re.match(fileName).hasMatch()) return true;
  }
  return false;
}
