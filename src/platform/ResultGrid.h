#pragma once

#include "platform/StringGrid.h"

#include <QByteArray>
#include <QString>

#include <vector>

class TResultGrid;

// One grid of a workbook with several sheets.
struct TGridSheet {
  QString Name;
  const TResultGrid* Grid;
};

// The result grid: a string grid whose cells go to the clipboard as text and
// into Excel workbooks. Fixed rows and columns are cells like any other here.
// The user selects rectangles of cells; Fill sizes the columns to their texts.
// The arrows move between cells and Tab leaves the grid.
class TResultGrid : public TStringGrid {
  Q_OBJECT

 public:
  explicit TResultGrid(QWidget* parent = nullptr);

  // Cells as text: TAB between cells, CR LF after each row.
  void CopyToClipboard() const;
  void CopySelectionToClipboard() const;
  // The whole grid as that text in a file, in place of an earlier one only
  // once all of it is on the disk; a failure raises EPlatformError.
  void SaveToText(const QString& path) const;

  // The grid alone as a workbook with one sheet, "Sheet1".
  void SaveToXLS(const QString& path) const;
  // Several grids as named sheets of one workbook, in the order given.
  static void SaveToXLSSheets(const QString& path, const std::vector<TGridSheet>& sheets);

 private:
  QByteArray Text(const TCellRect& rect) const;
};
