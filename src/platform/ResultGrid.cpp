#include "platform/ResultGrid.h"

#include "platform/BusyCursor.h"
#include "platform/ClipboardText.h"
#include "platform/WorkbookWriter.h"

TResultGrid::TResultGrid(QWidget* parent) : TStringGrid(parent) {
  // Results are read and copied in blocks: drag or Shift+arrows select a
  // rectangle, and the columns take their texts' width.
  SetRangeSelect(true);
  SetFitColumnsOnFill(true);
}

void TResultGrid::CopyToClipboard() const { CopyRectToClipboard(Table().All()); }

void TResultGrid::CopySelectionToClipboard() const { CopyRectToClipboard(Selection()); }

void TResultGrid::CopyRectToClipboard(const TCellRect& rect) const {
  QByteArray text(qsizetype(Table().TextSize(rect)), Qt::Uninitialized);
  Table().WriteText(rect, text.data());
  CopyTextToClipboard(text);
}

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
