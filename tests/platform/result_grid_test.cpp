#include "platform/ResultGrid.h"

#include "support/WorkbookReader.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// A small summary with a fixed heading row: what the windows copy.
void FillSummary(TResultGrid& grid) {
  grid.SetColCount(3);
  grid.SetRowCount(4);
  grid.SetFixedRows(1);
  grid.SetRangeSelect(true);
  const char* cells[4][3] = {{"Block", "Time", "Act (min)"},
                             {"1", "14:05:00", "  12.34"},
                             {"2", "14:15:00", "   3.50"},
                             {"Sum", "", "  15.84"}};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 3; ++col) grid.SetCell(col, row, cells[row][col]);
}

QString Clipboard() { return QGuiApplication::clipboard()->text(); }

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
  grid.SetSelection({1, 2, 2, 3});
  EXPECT_EQ(grid.Selection(), (TCellRect{1, 2, 2, 3}));
  grid.CopySelectionToClipboard();
  EXPECT_EQ(Clipboard(), "14:15:00\t   3.50\r\n\t  15.84\r\n");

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
  EXPECT_EQ(Clipboard(), QString::fromUtf8("Größe µm\r\n"));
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
  EXPECT_EQ(list[0].Cells.at({2, 1}).Number, 12.34);

  const QString both = folder.filePath("RAT01.XLS");
  TResultGrid::SaveToXLSSheets(both, {{"Sheet1", &concise}, {"Sheet2", &complete}});
  const auto sheets = ReadWorkbook(both);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[1].Name, "Sheet2");
  EXPECT_EQ(sheets[1].Cells.at({0, 0}).Text, "Block");
}

}  // namespace
