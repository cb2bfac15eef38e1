#pragma once

#include "common/TextTable.h"

#include <QAbstractTableModel>

// The item model of a grid: a view over one TTextTable, with no item object
// per cell, so that millions of cells stay cheap. The grid's fixed rows and
// columns are the view's headers; model rows and columns are the table's
// rows and columns after them.
//
// Writes from code never emit a signal per cell: the first one schedules a
// single repaint of the whole view, which the event loop runs once.
class TTextTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TTextTableModel(QObject* parent = nullptr);

  const TTextTable& Table() const { return Cells; }

  void SetColCount(int count);
  void SetRowCount(int count);
  void SetFixed(int cols, int rows);
  int FixedCols() const { return FixedColCount; }
  int FixedRows() const { return FixedRowCount; }
  void SetEditable(bool editable) { Editable = editable; }
  bool IsEditable() const { return Editable; }

  // Writes outside the column and row counts are ignored.
  void SetCell(int col, int row, std::string_view text);
  void Fill(const TTextTable& source);
  void Clear();
  // The table grows to the source (it never shrinks), every cell is emptied
  // and the source's cells take their places: the whole table at once, not
  // cell by cell. False when that leaves every cell shown as it was.
  bool Show(TTextTable source);

  // Grid position of a model index, and back.
  int ColOf(const QModelIndex& index) const { return index.column() + FixedColCount; }
  int RowOf(const QModelIndex& index) const { return index.row() + FixedRowCount; }
  QModelIndex IndexOf(int col, int row) const;
  // The fixed cells' texts of one grid row or column, as one header label.
  QString FixedText(Qt::Orientation orientation, int section) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // The user changed the text of a cell through the view.
  void CellEdited(int col, int row);

 private:
  void ScheduleRefresh();
  void Refresh();

  TTextTable Cells;
  int FixedColCount = 0;
  int FixedRowCount = 0;
  bool Editable = false;
  bool RefreshPending = false;
};
