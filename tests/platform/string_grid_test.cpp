/*
 * Tests a string grid that keeps cell text by column and row and shows it in an item view. Its
 * fixed first row and first column become the view's headers, so view row r is grid row r + 1 when
 * one row is fixed, and likewise for columns. Rows cut off by a smaller row count keep their text
 * and come back when the count grows. Edits made by the user, and mouse and key releases, are
 * reported through signals. Fill and Show copy a text table into the grid and are read back
 * through Table.
 */
#include "platform/StringGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>

#include <utility>
#include <vector>

namespace {

// Writes outside columns 0 to 5 and rows 0 to 499 are dropped without changing the counts, and
// reads there return empty text.
TEST(StringGrid, WritesPastTheEndAreIgnoredAndReadsGiveEmptyText) {
  TStringGrid grid;
  grid.SetColCount(6);
  grid.SetRowCount(500);
  grid.SetCell(5, 499, "last");
  grid.SetCell(6, 0, "past the columns");
  grid.SetCell(0, 500, "past the rows");
  grid.SetCell(-1, 0, "negative");
  EXPECT_EQ(grid.ColCount(), 6);
  EXPECT_EQ(grid.RowCount(), 500);
  EXPECT_EQ(grid.Cell(5, 499), "last");
  EXPECT_EQ(grid.Cell(6, 0), "");
  EXPECT_EQ(grid.Cell(0, 500), "");
}

// The group grid shrinks and grows with the treatment count; names the user
// typed in rows that dropped out come back.
TEST(StringGrid, HiddenRowsComeBackWhenTheCountGrows) {
  TStringGrid grid;
  grid.SetColCount(6);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetRowCount(7);
  for (int t = 1; t <= 6; ++t) grid.SetCell(1, t, "Name " + std::to_string(t));
  // Seven rows, one of them fixed, make six model rows; four rows leave three.
  grid.SetRowCount(4);
  EXPECT_EQ(grid.model()->rowCount(), 3);
  EXPECT_EQ(grid.Cell(1, 5), "");
  // Writes to a cut-off row are dropped, so growing back restores "Name 5", not this text.
  grid.SetCell(1, 5, "ignored while hidden");
  grid.SetRowCount(7);
  EXPECT_EQ(grid.model()->rowCount(), 6);
  for (int t = 1; t <= 6; ++t) EXPECT_EQ(grid.Cell(1, t), "Name " + std::to_string(t));
  // Model row 5, column 0 is grid row 6, column 1 once the fixed row and column are taken off.
  EXPECT_EQ(grid.model()->data(grid.model()->index(5, 0)).toString(), "Name 6");
}

TEST(StringGrid, FixedCellsAreTheHeadersAndNeverTheCurrentCell) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetCell(0, 0, "Index");
  grid.SetCell(1, 0, "Treatment");
  grid.SetCell(0, 2, "2");
  grid.SetCell(1, 2, "G2");
  QAbstractItemModel* model = grid.model();
  // The heading row's text becomes the horizontal header of the columns after the fixed one, and
  // the fixed column's text becomes the vertical header of each row.
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Treatment");
  EXPECT_EQ(model->headerData(1, Qt::Vertical).toString(), "2");
  EXPECT_EQ(model->data(model->index(1, 0)).toString(), "G2");
  EXPECT_TRUE(grid.horizontalHeader()->isVisibleTo(&grid));

  // The current cell starts at the first cell that is not fixed, here (1, 1).
  EXPECT_EQ(grid.CurrentCol(), 1);
  EXPECT_EQ(grid.CurrentRow(), 1);
  // A fixed cell is refused as the current cell, so the column stays 1.
  grid.SetCurrentCell(0, 0);
  EXPECT_EQ(grid.CurrentCol(), 1);
  grid.SetCurrentCell(2, 2);
  EXPECT_EQ(grid.CurrentCol(), 2);
  EXPECT_EQ(grid.CurrentRow(), 2);
  // Moving the current cell makes the selection that one cell.
  EXPECT_EQ(grid.Selection(), (TCellRect{2, 2, 2, 2}));

  TStringGrid plain;
  plain.SetColCount(3);
  plain.SetRowCount(3);
  EXPECT_FALSE(plain.horizontalHeader()->isVisibleTo(&plain));
  EXPECT_FALSE(plain.verticalHeader()->isVisibleTo(&plain));
  // Without fixed cells both headers stay hidden and the current cell starts at column 0.
  EXPECT_EQ(plain.CurrentCol(), 0);
}

TEST(StringGrid, ColumnWidthsAndRowHeight) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(2);
  grid.SetFixedCols(1);
  grid.SetDefaultColWidth(70);
  grid.SetColWidth(2, 104);
  grid.SetDefaultRowHeight(18);
  // The fixed column keeps the default width of 70, which is also the width of the vertical
  // header.
  EXPECT_EQ(grid.ColWidth(0), 70);
  EXPECT_EQ(grid.ColWidth(2), 104);
  // Grid column 2 is view column 1, since the fixed column is the header.
  EXPECT_EQ(grid.columnWidth(1), 104);  // the view's column after the fixed one
  EXPECT_EQ(grid.verticalHeader()->width(), 70);
  EXPECT_EQ(grid.rowHeight(1), 18);
}

// Typing into a cell changes it at once and reports the cell and the key, as
// the file grid's key handler expects.
TEST(StringGrid, UserEditsReportTheCellAndTheKey) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetFixedRows(1);
  grid.resize(300, 200);
  grid.show();
  std::vector<std::pair<int, int>> changed;
  std::vector<int> keys;
  QObject::connect(&grid, &TStringGrid::CellChanged, [&](int col, int row) { changed.push_back({col, row}); });
  QObject::connect(&grid, &TStringGrid::KeyUp, [&](int key) { keys.push_back(key); });

  // Text set from code raises no CellChanged; only the user's edits do.
  grid.SetCell(2, 1, "from code");
  EXPECT_TRUE(changed.empty());

  // Editing has to be switched on before the view opens an editor on the current cell.
  grid.SetEditable(true);
  grid.SetCurrentCell(2, 1);
  grid.edit(grid.currentIndex());
  auto* editor = grid.viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Selecting the whole editor text makes the typed "2" replace it rather than add to it.
  editor->selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(editor, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_2, Qt::NoModifier, "2");
  QApplication::sendEvent(editor, &release);

  // The cell changes as soon as the key goes in, without the editor being closed, and the key is
  // reported once, on its release.
  EXPECT_EQ(grid.Cell(2, 1), "2");
  EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(keys, std::vector<int>{Qt::Key_2});
}

TEST(StringGrid, MouseUpComesAfterTheCurrentCellMoved) {
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetDefaultColWidth(50);
  grid.SetDefaultRowHeight(20);
  grid.resize(200, 100);
  grid.show();
  int colAtMouseUp = -1;
  int rowAtMouseUp = -1;
  QObject::connect(&grid, &TStringGrid::MouseUp, [&] {
    colAtMouseUp = grid.CurrentCol();
    rowAtMouseUp = grid.CurrentRow();
  });
  // With cells 50 wide and 20 high and nothing fixed, the point (75, 30) falls in column 1 (50 to
  // 99) and row 1 (20 to 39).
  const QPointF middleCell(75, 30);
  QMouseEvent press(QEvent::MouseButtonPress, middleCell, grid.viewport()->mapToGlobal(middleCell),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, middleCell, grid.viewport()->mapToGlobal(middleCell),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(grid.viewport(), &release);
  // MouseUp is raised only after the press has moved the current cell, so the handler already
  // reads the new one.
  EXPECT_EQ(colAtMouseUp, 1);
  EXPECT_EQ(rowAtMouseUp, 1);
}

// Fill writes the table's cells over the grid only where they fit: the row below the grid is
// dropped.
TEST(StringGrid, FillWritesOnlyWhatFits) {
  TTextTable table;
  table.SetCell(0, 0, "a");
  table.SetCell(1, 1, "b");
  table.SetCell(0, 3, "below the grid");
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  // The table holds no text at (0, 1), so this cell ends up empty, while (2, 2) lies beside the
  // table's two columns and keeps its text.
  grid.SetCell(0, 1, "overwritten");
  grid.SetCell(2, 2, "kept");  // beside the table
  grid.Fill(table);
  EXPECT_EQ(grid.Table().Text(), "a\t\t\r\n\tb\t\r\n\t\tkept\r\n");
}

// A table shown grows the grid, never shrinks it, and empties the rest; the
// selection stays. The same table again leaves the grid as it was, without
// a repaint of every cell.
TEST(StringGrid, ShowTakesAWholeTableAndSkipsOneAlreadyShown) {
  TTextTable table;
  table.SetCell(0, 0, "Block");
  table.SetCell(1, 4, "14:05:00");
  TStringGrid grid;
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetRangeSelect(true);
  grid.SetCell(2, 2, "from before");
  grid.SetSelection({1, 1, 2, 2});
  // The table's five rows grow the grid from three, its two columns leave three, and the grid's
  // third column is emptied.
  grid.Show(table);
  EXPECT_EQ(grid.ColCount(), 3);
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_EQ(grid.Table().Text(), "Block\t\t\r\n\t\t\r\n\t\t\r\n\t\t\r\n\t14:05:00\t\r\n");
  EXPECT_EQ(grid.Selection(), (TCellRect{1, 1, 2, 2}));

  // Events still pending from the first Show are handled before the spy starts, so they are not
  // counted.
  QApplication::processEvents();
  QSignalSpy repaints(grid.model(), &QAbstractItemModel::dataChanged);
  grid.Show(table);
  QApplication::processEvents();
  EXPECT_EQ(repaints.count(), 0);
  table.SetCell(0, 1, "1");
  grid.Show(table);
  QApplication::processEvents();
  // A table that changed in one cell gives exactly one dataChanged, not one for every cell.
  EXPECT_EQ(repaints.count(), 1);
  EXPECT_EQ(grid.Cell(0, 1), "1");
}

}  // namespace
