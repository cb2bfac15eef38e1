#pragma once

#include "common/TextTable.h"

#include <QString>

#include <vector>

// One sheet of a workbook: its name and the table it shows.
struct TWorkbookSheet {
  QString Name;
  const TTextTable* Table;
};

// Writes a fresh Excel workbook with the sheets in the order given. A cell
// whose whole text is a number (leading blanks allowed, '.' as the decimal
// point) is written as a number, any other non-empty text as a string. The
// file gets exactly the given name, whatever its extension (a name ending in
// .xls still holds the current workbook format).
//
// The workbook is written under a temporary name in the same folder and
// renamed over the target only when complete and on the disk (TFileCommit),
// so a failed save leaves any earlier file untouched and nothing half-written
// behind. A failure throws
// EPlatformError with a text that names the file and the cause.
void SaveWorkbook(const QString& path, const std::vector<TWorkbookSheet>& sheets);
