/*
 * Serves a TTextTable to Qt views as a flat table model whose fixed rows and columns appear as
 * header labels, so model index (r, c) is grid cell (c + fixed columns, r + fixed rows). Count
 * changes are wrapped in the begin/end calls views need. Writes from code only queue one Refresh
 * that repaints every cell and label. User edits come through setData, which signals its single
 * cell at once.
 */
#include "platform/TextTableModel.h"

#include <QMetaObject>

#include <algorithm>

TTextTableModel::TTextTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// Counts change rarely; a row count change keeps the view's current cell and
// selection where they still fit.
void TTextTableModel::SetRowCount(int count) {
  // Counts are compared in model rows: with 1 fixed row, SetRowCount(5) gives 4 and SetRowCount(0)
  // gives 0, never a negative count. The begin calls must come before Cells changes and the end
  // calls after it.
  const int oldRows = rowCount();
  const int newRows = std::max(count - FixedRowCount, 0);
  if (newRows < oldRows) beginRemoveRows(QModelIndex(), newRows, oldRows - 1);
  if (newRows > oldRows) beginInsertRows(QModelIndex(), oldRows, newRows - 1);
  Cells.SetRowCount(count);
  if (newRows < oldRows) endRemoveRows();
  if (newRows > oldRows) endInsertRows();
  if (FixedColCount > 0) ScheduleRefresh();  // rows that come back bring their labels
}

void TTextTableModel::SetColCount(int count) {
  const int oldCols = columnCount();
  const int newCols = std::max(count - FixedColCount, 0);
  if (newCols < oldCols) beginRemoveColumns(QModelIndex(), newCols, oldCols - 1);
  if (newCols > oldCols) beginInsertColumns(QModelIndex(), oldCols, newCols - 1);
  Cells.SetColCount(count);
  if (newCols < oldCols) endRemoveColumns();
  if (newCols > oldCols) endInsertColumns();
  // Horizontal header labels are built from the fixed rows, so with any fixed row the labels of
  // returning columns need repainting.
  if (FixedRowCount > 0) ScheduleRefresh();
}

void TTextTableModel::SetFixed(int cols, int rows) {
  // Every model index shifts when the fixed counts change, so views are reset; negative counts
  // become 0.
  beginResetModel();
  FixedColCount = std::max(cols, 0);
  FixedRowCount = std::max(rows, 0);
  endResetModel();
}

void TTextTableModel::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0 || col >= Cells.ColCount() || row >= Cells.RowCount()) return;
  Cells.SetCell(col, row, text);
  ScheduleRefresh();
}

void TTextTableModel::Fill(const TTextTable& source) {
  // Only the overlap is copied: a 10 x 3 source into a 5 x 8 grid writes 5 columns of 3 rows, and
  // the other cells keep their texts.
  const int cols = std::min(source.ColCount(), Cells.ColCount());
  const int rows = std::min(source.RowCount(), Cells.RowCount());
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) Cells.SetCell(col, row, source.Cell(col, row));
  ScheduleRefresh();
}

bool TTextTableModel::Show(TTextTable source) {
  source.SetColCount(std::max(source.ColCount(), Cells.ColCount()));
  source.SetRowCount(std::max(source.RowCount(), Cells.RowCount()));
  // Compared after padding, so a smaller source equal to the table once padded with empty cells
  // counts as unchanged.
  const bool changed = !(source == Cells);
  // The views hear of new columns, then of new rows, each while only that
  // count changes; the grid rarely widens once it has rows.
  if (source.ColCount() > Cells.ColCount()) SetColCount(source.ColCount());
  // Rows are only inserted, never removed, since the source was grown to at least the current row
  // count.
  const int oldRows = rowCount();
  const int newRows = std::max(source.RowCount() - FixedRowCount, 0);
  if (newRows > oldRows) beginInsertRows(QModelIndex(), oldRows, newRows - 1);
  Cells = std::move(source);
  if (newRows > oldRows) endInsertRows();
  if (changed) ScheduleRefresh();
  return changed;
}

void TTextTableModel::Clear() {
  Cells.Clear();
  ScheduleRefresh();
}

// Any number of writes before the event loop runs fold into one queued Refresh.
void TTextTableModel::ScheduleRefresh() {
  if (RefreshPending) return;
  RefreshPending = true;
  QMetaObject::invokeMethod(this, &TTextTableModel::Refresh, Qt::QueuedConnection);
}

void TTextTableModel::Refresh() {
  RefreshPending = false;
  if (rowCount() > 0 && columnCount() > 0)
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
  if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

QModelIndex TTextTableModel::IndexOf(int col, int row) const {
  return index(row - FixedRowCount, col - FixedColCount);
}

int TTextTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(Cells.RowCount() - FixedRowCount, 0);
}

int TTextTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(Cells.ColCount() - FixedColCount, 0);
}

QVariant TTextTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return QString::fromStdString(Cells.Cell(ColOf(index), RowOf(index)));
}

bool TTextTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Identical text returns true without signals, so CellEdited fires only on a real change; a
  // read-only model refuses every edit.
  if (!index.isValid() || role != Qt::EditRole || !Editable) return false;
  const int col = ColOf(index);
  const int row = RowOf(index);
  const std::string text = value.toString().toStdString();
  if (Cells.Cell(col, row) == text) return true;
  Cells.SetCell(col, row, text);
  emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
  emit CellEdited(col, row);
  return true;
}

Qt::ItemFlags TTextTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = QAbstractTableModel::flags(index);
  if (Editable && index.isValid()) flags |= Qt::ItemIsEditable;
  return flags;
}

QString TTextTableModel::FixedText(Qt::Orientation orientation, int section) const {
  // Horizontal labels stack one grid column's fixed-row texts, one per line; vertical labels join
  // one grid row's fixed-column texts with two spaces.
  QStringList texts;
  if (orientation == Qt::Horizontal) {
    for (int row = 0; row < FixedRowCount; ++row)
      texts << QString::fromStdString(Cells.Cell(section, row));
    return texts.join('\n');
  }
  for (int col = 0; col < FixedColCount; ++col)
    texts << QString::fromStdString(Cells.Cell(col, section));
  return texts.join("  ");
}

QVariant TTextTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  // Sections count model rows or columns, so the fixed count is added back: horizontal section 0
  // with 1 fixed column is grid column 1.
  const int gridSection = section + (orientation == Qt::Horizontal ? FixedColCount : FixedRowCount);
  return FixedText(orientation, gridSection);
}
