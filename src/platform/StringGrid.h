#pragma once

#include "common/TextTable.h"
#include "platform/TextTableModel.h"

#include <QTableView>

#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;

// The plain string grid: cell texts by column and row, fixed rows and columns
// (shown as the view's headers, so they stay in place while the cells
// scroll), column widths, one row height for every row, a current cell and a
// selection. Writes outside the column and row counts are ignored; a smaller
// row or column count keeps the hidden texts, which come back when it grows.
//
// Rows all have the default height and are never sized to their contents, so
// a grid of a million rows scrolls as fast as one of ten.
class TStringGrid : public QTableView {
  Q_OBJECT

 public:
  explicit TStringGrid(QWidget* parent = nullptr);

  int ColCount() const { return Model->Table().ColCount(); }
  int RowCount() const { return Model->Table().RowCount(); }
  void SetColCount(int count);
  void SetRowCount(int count);
  int FixedCols() const { return Model->FixedCols(); }
  int FixedRows() const { return Model->FixedRows(); }
  void SetFixedCols(int count);
  void SetFixedRows(int count);

  std::string Cell(int col, int row) const { return Model->Table().Cell(col, row); }
  void SetCell(int col, int row, std::string_view text) { Model->SetCell(col, row, text); }
  // The source's cells that fall inside this grid; the rest is left alone.
  // With column fitting on, the columns are then sized to their texts.
  void Fill(const TTextTable& source);
  // Empties every cell; the counts stay.
  void Clear() { Model->Clear(); }
  // The grid grows to the table (it never shrinks), is cleared and takes the
  // table's cells, all at once; with column fitting on, the columns are then
  // sized to their texts. A table the grid already shows changes nothing.
  void Show(TTextTable table);
  const TTextTable& Table() const { return Model->Table(); }

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // Sets every column to this width.
  void SetDefaultColWidth(int width);
  // Sizes every column to its widest text, heading or cell, so nothing is cut
  // off; never narrower than the default width. Long grids are measured on
  // their first rows and their last, which in a result table hold the
  // same kind of text as the rest.
  void FitColWidths();
  // Fits the columns after every Fill.
  void SetFitColumnsOnFill(bool on) { FitOnFill = on; }
  int DefaultRowHeight() const { return RowHeight; }
  void SetDefaultRowHeight(int height);

  bool IsEditable() const { return Model->IsEditable(); }
  void SetEditable(bool editable);
  // With range selection the user can select a rectangle of cells;
  // without it the selection is the current cell.
  void SetRangeSelect(bool on);

  // The current cell never lies in the fixed rows or columns; before the user
  // or the code chose one it is the first cell after them.
  int CurrentCol() const;
  int CurrentRow() const;
  void SetCurrentCell(int col, int row);
  // The selected rectangle; the current cell when nothing is selected.
  TCellRect Selection() const;
  void SetSelection(const TCellRect& rect);

 signals:
  // The user changed the text of a cell (while typing, as the text changes).
  void CellChanged(int col, int row);
  void CurrentCellChanged(int col, int row);
  // A key was released in the grid or in its cell editor.
  void KeyUp(int key);
  // A mouse button was released in the grid, after the current cell moved.
  void MouseUp();

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyHeaders();
  void PaintCorner();

  TTextTableModel* Model;
  QAbstractButton* Corner = nullptr;
  std::vector<int> ColWidths;  // one per column, fixed ones included
  int DefaultColWidth = 64;
  int RowHeight = 24;
  bool FitOnFill = false;
};
