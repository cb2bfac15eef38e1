/*
 * Tests a grid that shows result tables and passes them on: to the clipboard as tab-separated
 * text, to a text file, and to spreadsheet workbooks, with selection by keys, drag or code.
 * FillSummary builds the small summary several tests share: three columns, four rows, the first of
 * them fixed as the heading. Cells are addressed as column then row throughout, and selections as
 * TCellRect values of left column, top row, right column and bottom row, as the copied text shows.
 * Tests read the clipboard back right after each copy, since every copy replaces what the one
 * before left there.
 */
#include "platform/ResultGrid.h"

#include "common/NumberText.h"
#include "fixtures/FullDisk.h"
#include "platform/Application.h"
#include "support/UserInput.h"
#include "support/WorkbookReader.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdint>

namespace {

// A small summary with a fixed heading row: what the windows copy.
void FillSummary(TResultGrid& grid) {
  grid.SetColCount(3);
  grid.SetRowCount(4);
  grid.SetFixedRows(1);
  // The table is written row by row while SetCell takes the column first, hence the swapped
  // indices below; the leading spaces in the numbers must come through every copy and save
  // unchanged.
  const char* cells[4][3] = {{"Block", "Time", "Act (min)"},
                             {"1", "14:05:00", "  12.34"},
                             {"2", "14:15:00", "   3.50"},
                             {"Sum", "", "  15.84"}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) grid.SetCell(col, row, cells[row][col]);
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

// The heading row is copied like any other, each cell is followed by a tab except the last, and
// each row ends in CR LF; the empty Time of the Sum row gives two tabs in a row.
TEST(ResultGrid, CopiesTheWholeGridWithItsFixedRows) {
  TResultGrid grid;
  FillSummary(grid);
  grid.CopyToClipboard();
  EXPECT_EQ(Clipboard(),
            "Block\tTime\tAct (min)\r\n1\t14:05:00\t  12.34\r\n2\t14:15:00\t   3.50\r\nSum\t\t  15.84\r\n");
}

TEST(ResultGrid, CopiesTheSelectionOrTheCurrentCell) {
  TResultGrid grid;
  FillSummary(grid);
  // Columns 1 to 2 and rows 2 to 3 pick Time and Act (min) of block 2 and of the Sum row.
  grid.SetSelection({1, 2, 2, 3});
  EXPECT_EQ(grid.Selection(), (TCellRect{1, 2, 2, 3}));
  grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard(), "14:15:00\t   3.50\r\n\t  15.84\r\n");

  // Once the selection is cleared after the current cell moved, the copy falls back to that single
  // cell: column 2, row 1 gives "  12.34" and a line end.
  grid.clearSelection();
  grid.SetCurrentCell(2, 1);
  grid.clearSelection();
  grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard(), "  12.34\r\n");
}

TEST(ResultGrid, CopiesNonAsciiTextUnchanged) {
  TResultGrid grid;
  grid.SetColCount(1);
  grid.SetRowCount(1);
  grid.SetCell(0, 0, "Größe µm");
  grid.CopyToClipboard();
  // The expected text is built from UTF-8 so that the accented letters and the micro sign are
  // compared as the same Unicode characters.
  EXPECT_EQ(Clipboard(), QString::fromUtf8("Größe µm\r\n"));
}

TEST(ResultGrid, SavesTheTextOfTheWholeGridToAFile) {
  TResultGrid grid;
  FillSummary(grid);
  grid.SetSelection({1, 2, 2, 3});  // the whole grid all the same
  QTemporaryDir dir;
  const QString path = dir.path() + "/summary.txt";
  grid.SaveToText(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(),
            "Block\tTime\tAct (min)\r\n1\t14:05:00\t  12.34\r\n2\t14:15:00\t   3.50\r\nSum\t\t  15.84\r\n");
  // A folder that does not exist makes the save throw EPlatformError instead of failing silently.
  EXPECT_THROW(grid.SaveToText(dir.path() + "/no-such-folder/summary.txt"), EPlatformError);
}

// A table of about 10 KiB: less than the write buffers hold back, more than
// the 4 KiB the disk has left.
TEST(ResultGrid, ATextSaveTheDiskLetsDownKeepsTheEarlierFile) {
  TResultGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(400);
  for (int row = 0; row < 400; ++row)
    for (int col = 0; col < 4; ++col) grid.SetCell(col, row, FormatC("%5d", row * col));
  QTemporaryDir dir;
  const QString path = dir.filePath("summary.txt");
  {
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("the earlier summary\r\n");
  }
  // Both a disk with no room at all and one with 4 KiB must make the save throw the same message,
  // leave the earlier file byte for byte, and leave no other file, hidden ones included, in the
  // folder.
  for (const uint64_t room : {uint64_t(0), uint64_t(4096)}) {
    SCOPED_TRACE(room);
    try {
      // The limit lives only inside the try block, so it is lifted before the catch runs and
      // before the file is read back.
      const TFullDisk disk(room);
      grid.SaveToText(path);
      ADD_FAILURE() << "the save reported no failure";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Message(), "Cannot write the text file \"" + path + "\": File too large");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "the earlier summary\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"summary.txt"});
  }
  // With room again the same grid saves: each row holds four five-character numbers (at most 399 ×
  // 3 = 1197), three tabs and CR LF, so 25 bytes, and 400 rows make 10,000 bytes, above 8 KiB.
  grid.SaveToText(path);
  EXPECT_GT(QFileInfo(path).size(), 8 * 1024);
}

TEST(ResultGrid, SavesItselfAsSheet1AndSeveralGridsInTheirOrder) {
  QTemporaryDir folder;
  TResultGrid concise, complete;
  FillSummary(concise);
  complete.SetColCount(1);
  complete.SetRowCount(1);
  complete.SetCell(0, 0, "Block");

  const QString single = folder.filePath("List.XLS");
  concise.SaveToXLS(single);
  const auto list = ReadWorkbook(single);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Name, "Sheet1");
  // Workbook cells are keyed column then row like SetCell, and the padded text "  12.34" is read
  // back as the number 12.34.
  EXPECT_EQ(list[0].Cells.at({2, 1}).Number, 12.34);

  const QString both = folder.filePath("RAT01.XLS");
  // Several grids go into one workbook as name and grid pairs, and the sheets keep the order of
  // the list.
  TResultGrid::SaveToXLSSheets(both, {{"Sheet1", &concise}, {"Sheet2", &complete}});
  const auto sheets = ReadWorkbook(both);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  EXPECT_EQ(sheets[1].Cells.at({0, 0}).Text, "Block");
}

// Painting with fixed rows and columns draws the corner and both headers; the
// picture is left in the test folder for a look.
TEST(ResultGrid, RendersFixedCellsAndNumbers) {
  TResultGrid grid;
  grid.SetColCount(6);
  grid.SetRowCount(12);
  grid.SetFixedCols(1);
  grid.SetFixedRows(1);
  grid.SetDefaultColWidth(70);
  grid.SetColWidth(0, 90);
  grid.SetDefaultRowHeight(20);
  const char* headings[] = {"Row No.", "Block", "Time", "Act (min)", "Travel (cm)", "% of Rear/Act"};
  for (int col = 0; col < 6; ++col) grid.SetCell(col, 0, headings[col]);
  for (int row = 1; row < 12; ++row) {
    grid.SetCell(0, row, std::to_string(row));
    grid.SetCell(1, row, std::to_string(row));
    // Row 1 gives "14:10:00" and row 6 gives "15:00:00"; rows 4 and 8 show "No data" in the last
    // column.
    grid.SetCell(2, row, FormatC("%02d:%02d:00", 14 + row / 6, row * 10 % 60));
    grid.SetCell(3, row, FormatC("%7.2f", row * 1.37));
    grid.SetCell(4, row, FormatC("%7.1f", row * 123.4));
    grid.SetCell(5, row, row % 4 ? FormatC("%7.2f", 100.0 / row) : "No data");
  }
  grid.SetRangeSelect(true);
  grid.SetSelection({2, 3, 3, 4});
  grid.resize(520, 300);
  grid.show();
  // The grid is shown first so that grab renders it at its set size; the picture is saved under a
  // relative name, in the working folder.
  const QImage image = grid.grab().toImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_TRUE(image.save("result_grid.png"));
}

// A result grid selects rectangles as the user drags or extends with
// Shift+arrows, and the copy takes the whole rectangle.
TEST(ResultGrid, TheUserSelectsARectangleByKeysOrByDragAndTheCopyTakesIt) {
  TResultGrid grid;
  FillSummary(grid);
  grid.resize(400, 200);
  // Focus has to reach the grid the way a user gives it, or the key presses below would go to no
  // widget.
  TabToAsUser(&grid);
  grid.SetCurrentCell(0, 1);
  KeyAsUser(Qt::Key_Right, {}, Qt::ShiftModifier);
  KeyAsUser(Qt::Key_Down, {}, Qt::ShiftModifier);
  // From the current cell (0, 1), Shift+Right and Shift+Down stretch the rectangle to column 1,
  // row 2.
  EXPECT_EQ(grid.Selection(), (TCellRect{0, 1, 1, 2}));
  grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard(), "1\t14:05:00\r\n2\t14:15:00\r\n");

  // The fixed heading row is not a row of the view's model, so grid row r is model row r - 1; with
  // no fixed columns the column stays as it is.
  auto centre = [&](int col, int row) { return grid.visualRect(grid.model()->index(row - 1, col)).center(); };
  DragAsUser(grid.viewport(), centre(1, 1), centre(2, 3));
  EXPECT_EQ(grid.Selection(), (TCellRect{1, 1, 2, 3}));
  grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard(), "14:05:00\t  12.34\r\n14:15:00\t   3.50\r\n\t  15.84\r\n");
}

// Headings and cells are never cut off: each column is as wide as its widest
// text, the last row of a long grid included; short ones keep the default.
TEST(ResultGrid, FillSizesTheColumnsToTheirHeadingsAndCells) {
  // The table has four columns and 3001 rows, the heading row included, so the note lands in the
  // very last row.
  TTextTable table(4, 3001);
  const char* headings[] = {"Block", "Occupancy (min)", "Velocity (cm/s)", "N"};
  for (int col = 0; col < 4; ++col) table.SetCell(col, 0, headings[col]);
  for (int row = 1; row < 3001; ++row) {
    table.SetCell(0, row, std::to_string(row));
    table.SetCell(1, row, "1.0");
    table.SetCell(2, row, "2.0");
  }
  table.SetCell(3, 3000, "a note far longer than any heading");
  TResultGrid grid;
  grid.SetColCount(4);
  grid.SetRowCount(3001);
  grid.SetFixedRows(1);
  grid.Fill(table);
  const QFontMetrics headingFont = grid.horizontalHeader()->fontMetrics();
  const QFontMetrics cellFont = grid.fontMetrics();
  // Column 0 stays at 64, the default: neither "Block" nor the row numbers need more.
  EXPECT_EQ(grid.ColWidth(0), 64);
  for (int col : {1, 2}) {
    EXPECT_GT(grid.ColWidth(col), headingFont.horizontalAdvance(headings[col])) << col;
    // With no fixed columns, the grid's column numbers and the view's are the same.
    EXPECT_EQ(grid.columnWidth(col), grid.ColWidth(col)) << col;
  }
  EXPECT_GT(grid.ColWidth(3), cellFont.horizontalAdvance("a note far longer than any heading"));
}

}  // namespace

// A keyboard user crosses a grid of results in one Tab and reads it with the
// arrows; Shift+Tab leaves it backwards.
TEST(ResultGrid, TabLeavesTheGridWhileTheArrowsMoveBetweenItsCells) {
  QWidget window;
  auto* before = new QLineEdit(&window);
  auto* grid = new TResultGrid(&window);
  auto* after = new QLineEdit(&window);
  FillSummary(*grid);
  TabToAsUser(grid);
  grid->SetCurrentCell(0, 1);
  // Moving right and then down from (0, 1) ends on column 1, row 2.
  KeyAsUser(Qt::Key_Right);
  KeyAsUser(Qt::Key_Down);
  EXPECT_EQ(grid->CurrentCol(), 1);
  EXPECT_EQ(grid->CurrentRow(), 2);

  // Tab leaves the grid for the next widget instead of moving to another cell, and Shift+Tab goes
  // back to the one before it.
  KeyAsUser(Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus());
  TabToAsUser(grid);
  KeyAsUser(Qt::Key_Backtab, {}, Qt::ShiftModifier);
  EXPECT_TRUE(before->hasFocus());
}
