#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// File-dialog filters in the form "IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz":
// description and pattern alternate; one entry may hold several patterns
// joined by ';'.
struct TFilterEntry {
  QString Description;
  QStringList Patterns;
};

std::vector<TFilterEntry> ParseFilter(const QString& filter);

// The entries as Qt name filters, "Description (patterns)".
QStringList QtNameFilters(const QString& filter);

// Whether the file name (without folder) matches one of the entry's patterns,
// ignoring case.
bool FilterEntryMatches(const TFilterEntry& entry, const QString& fileName);
