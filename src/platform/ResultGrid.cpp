#include "platform/ResultGrid.h"

#include "platform/BusyCursor.h"
#include "platform/ClipboardText.h"
#include "platform/WholeFileSave.h"
#include "platform/WorkbookWriter.h"

TResultGrid::TResultGrid(QWidget* parent) : TStringGrid(parent) {
  // Results are read and copied in blocks: drag or Shift+arrows select a
  // rectangle, and the columns take their texts' width.
  SetRangeSelect(true);
  SetFitColumnsOnFill(true);
  // A long table of results would otherwise take a Tab per cell to cross.
  setTabKeyNavigation(false);
}

QByteArray TResultGrid::Text(const TCellRect& rect) const {
  QByteArray text(qsizetype(Table().TextSize(rect)), Qt::Uninitialized);
  Table().WriteText(rect, text.data());
  return text;
}

void TResultGrid::CopyToClipboard() const { CopyTextToClipboard(Text(Table().All())); }

void TResultGrid::CopySelectionToClipboard() const { CopyTextToClipboard(Text(Selection())); }

void TResultGrid::SaveToText(const QString& path) const { SaveWholeFile(path, Text(Table().All()), "text file"); }

void TResultGrid::SaveToXLS(const QString& path) const {
  SaveToXLSSheets(path, {{QStringLiteral("Sheet1"), this}});
}

void TResultGrid::SaveToXLSSheets(const QString& path, const std::vector<TGridSheet>& sheets) {
  const TBusyCursor busy;
  std::vector<TWorkbookSheet> tables;
  for (const TGridSheet& sheet : sheets)
    tables.push_back({sheet.Name, sheet.Grid ? &sheet.Grid->Table() : nullptr});
  SaveWorkbook(path, tables);
}
