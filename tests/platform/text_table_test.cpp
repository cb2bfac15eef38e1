/*
 * Exercises TTextTable, a growable grid of text cells addressed by column and then row, along with
 * reading a cell back as a number. The tests check four things. Reads outside the grid give empty
 * text, and writes at non-negative positions grow the counts. Shrinking the counts hides cells
 * without erasing them until Clear. Text joins cells with tabs and CRLF, for the whole grid or for
 * a clipped rectangle. Equality compares only the cells that are shown and the counts.
 */
#include "common/NumberText.h"
#include "common/TextTable.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <tuple>

namespace {

// The out-of-range reads include negative indices and indices equal to the counts. Each must give
// empty text rather than fail, and the one written cell must still read back.
TEST(TextTable, ReadsOutsideTheTableGiveEmptyText) {
  TTextTable table(2, 2);
  table.SetCell(1, 1, "x");
  for (auto [col, row] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {100, 100}}) EXPECT_EQ(table.Cell(col, row), "");
  EXPECT_EQ(table.Cell(1, 1), "x");
}

// A default table has zero columns and rows, and writes at negative positions leave both counts at
// zero. Writing at (5, 3) then sets the counts to 6 and 4, one past the largest index in each
// direction.
TEST(TextTable, WritesGrowTheCountsAndNegativePositionsAreIgnored) {
  TTextTable table;
  table.SetCell(-1, 0, "lost");
  table.SetCell(0, -1, "lost");
  EXPECT_EQ(table.ColCount(), 0);
  EXPECT_EQ(table.RowCount(), 0);
  table.SetCell(0, 0, "a");
  table.SetCell(2, 1, "b");
  table.SetCell(5, 3, "c");  // wider than the storage: earlier texts keep their places
  EXPECT_EQ(table.ColCount(), 6);
  EXPECT_EQ(table.RowCount(), 4);
  EXPECT_EQ(table.Cell(0, 0), "a");
  EXPECT_EQ(table.Cell(2, 1), "b");
  EXPECT_EQ(table.Cell(5, 3), "c");
}

// Texts of 7 and 8 characters, the empty text and a 100-character text take turns in neighbouring
// cells. Every read must return exactly the last text written, whatever length it replaced.
TEST(TextTable, ShortAndLongTextsSurviveOverwrites) {
  TTextTable table(3, 1);
  const std::string longText(100, 'L');
  const char* sequence[] = {"1234567", "12345678", "", "Dark Zone (min)", "7", "Block3. 10:30:00"};
  for (const char* text : sequence) {
    SCOPED_TRACE(text);
    table.SetCell(0, 0, text);
    table.SetCell(1, 0, longText);
    EXPECT_EQ(table.Cell(0, 0), text);
    EXPECT_EQ(table.Cell(1, 0), longText);
  }
  // A released long text is reused without disturbing its neighbours.
  table.SetCell(2, 0, "another long text");
  EXPECT_EQ(table.Cell(0, 0), "Block3. 10:30:00");
  EXPECT_EQ(table.Cell(2, 0), "another long text");
  // The embedded NUL must keep all three bytes, so stored texts cannot end at the first zero byte.
  const std::string withNul("a\0b", 3);
  table.SetCell(0, 0, withNul);
  EXPECT_EQ(table.Cell(0, 0), withNul);
}

// After the counts drop to 4 rows and 2 columns, cells past them read empty, yet growing back
// shows "G1" and "G6" again. Clear at 2 rows keeps the counts but also empties the hidden rows, so
// growing to 7 shows nothing.
TEST(TextTable, HiddenRowsAndColumnsKeepTheirTextsUntilCleared) {
  TTextTable table(3, 7);
  for (int row = 0; row < 7; ++row) table.SetCell(2, row, "G" + std::to_string(row));
  table.SetRowCount(4);
  table.SetColCount(2);
  EXPECT_EQ(table.Cell(2, 1), "");
  EXPECT_EQ(table.Cell(0, 5), "");
  table.SetColCount(3);
  table.SetRowCount(7);
  EXPECT_EQ(table.Cell(2, 1), "G1");
  EXPECT_EQ(table.Cell(2, 6), "G6");

  table.SetRowCount(2);
  table.Clear();
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.ColCount(), 3);
  table.SetRowCount(7);
  for (int row = 0; row < 7; ++row) EXPECT_EQ(table.Cell(2, row), "") << row;
}

TEST(TextTable, TextOfTheTableAndOfARectangle) {
  TTextTable table(3, 3);
  table.SetCell(0, 0, "Block");
  table.SetCell(1, 0, "Time");
  table.SetCell(0, 1, "1");
  table.SetCell(1, 1, "  12.34");
  table.SetCell(2, 2, "long enough text");
  // Cells in a row are separated by tabs and every row ends with CRLF, so a 3-column row carries
  // two tabs even when cells are empty.
  EXPECT_EQ(table.Text(), "Block\tTime\t\r\n1\t  12.34\t\r\n\t\tlong enough text\r\n");
  // Rectangle bounds are inclusive at both ends, so {1, 1, 2, 2} covers four cells, (1, 1) through
  // (2, 2).
  EXPECT_EQ(table.Text({1, 1, 2, 2}), "  12.34\t\r\n\tlong enough text\r\n");
  EXPECT_EQ(table.Text({2, 2, 9, 9}), "long enough text\r\n");  // clipped to the table
  // A rectangle whose start lies past its end in one direction gives no text, as does one lying
  // wholly outside the table.
  EXPECT_EQ(table.Text({2, 0, 1, 0}), "");
  EXPECT_EQ(table.Text({5, 5, 6, 6}), "");
  EXPECT_EQ(TTextTable().Text(), "");
  // TextSize must match the length Text produces, byte for byte.
  EXPECT_EQ(table.TextSize(table.All()), table.Text().size());
}

TEST(TextTable, CellsReadBackAsNumbers) {
  TTextTable table(2, 1);
  table.SetCell(0, 0, "  12.34");
  table.SetCell(1, 0, "No data");
  // The leading spaces of "  12.34" do not stop the parse. Non-numeric text throws EConvertError,
  // and so does a cell outside the table.
  EXPECT_DOUBLE_EQ(table.Number(0, 0), 12.34);
  EXPECT_THROW(table.Number(1, 0), EConvertError);
  EXPECT_THROW(table.Number(5, 5), EConvertError);
}

// Texts hidden by a smaller row count do not count toward equality, but the counts themselves do:
// one more row or one column less differs even with no extra text. Each case is compared both
// ways.
TEST(TextTable, TablesAreEqualWhenTheyShowTheSameCells) {
  auto table = [](int cols, int rows, std::initializer_list<std::tuple<int, int, const char*>> cells) {
    TTextTable t(cols, rows);
    for (const auto& [col, row, text] : cells) t.SetCell(col, row, text);
    return t;
  };
  const TTextTable base = table(3, 2, {{0, 0, "Block"}, {1, 1, "14:05:00"}, {2, 1, "  12.34"}});
  // The extra text in row 2 is hidden by SetRowCount(2), so this table must still equal base.
  TTextTable hiding = table(3, 3, {{0, 0, "Block"}, {1, 1, "14:05:00"}, {2, 1, "  12.34"}, {0, 2, "hidden"}});
  hiding.SetRowCount(2);
  const struct {
    const char* what;
    TTextTable other;
    bool equal;
  } cases[] = {
      {"the same cells", table(3, 2, {{0, 0, "Block"}, {1, 1, "14:05:00"}, {2, 1, "  12.34"}}), true},
      {"a hidden row's text", hiding, true},
      {"a short text", table(3, 2, {{0, 0, "Block"}, {1, 1, "14:05:00"}, {2, 1, "  12.35"}}), false},
      {"a long text", table(3, 2, {{0, 0, "Block"}, {1, 1, "14:06:00"}, {2, 1, "  12.34"}}), false},
      {"an empty cell written", table(3, 2, {{0, 0, "Block"}, {1, 1, "14:05:00"}, {2, 1, "  12.34"}, {1, 0, "x"}}),
       false},
      {"one more row", table(3, 3, {{0, 0, "Block"}, {1, 1, "14:05:00"}, {2, 1, "  12.34"}}), false},
      {"one column less", table(2, 2, {{0, 0, "Block"}, {1, 1, "14:05:00"}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(base == c.other, c.equal);
    EXPECT_EQ(c.other == base, c.equal);
  }
  // CellView reads like Cell and gives empty text outside the table.
  EXPECT_EQ(base.CellView(1, 1), "14:05:00");
  EXPECT_EQ(base.CellView(5, 5), "");
}

}  // namespace
