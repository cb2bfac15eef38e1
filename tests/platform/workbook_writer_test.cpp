/*
 * Tests SaveWorkbook by reading its output back with ReadWorkbook. SaveWorkbook writes a list of
 * named sheets, each backed by a TTextTable, to one workbook file. The tests check that sheet
 * names and order are kept as given and that number-like cells are stored as numbers while other
 * cells stay text. They also check that empty cells are not written and that each save replaces
 * the file under exactly the given name. Failures must throw EPlatformError naming the cause,
 * leaving an existing file untouched and no stray files behind.
 */
#include "platform/WorkbookWriter.h"

#include "platform/Application.h"
#include "support/WorkbookReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

// Fills rows in list order, each inner list from column 0, so rows may differ in length.
TTextTable Table(std::initializer_list<std::initializer_list<const char*>> rows) {
  TTextTable table;
  int row = 0;
  for (const auto& cells : rows) {
    int col = 0;
    for (const char* text : cells) table.SetCell(col++, row, text);
    ++row;
  }
  return table;
}

// Gives an empty array when the file cannot be opened.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WorkbookWriter, WritesNamedSheetsInOrderWithNumbersAndTexts) {
  QTemporaryDir folder;
  const TTextTable summary = Table({{"Block", "Time", "Act (min)", "% of Rear/Act"},
                                    {"1", "14:05:00", "  12.34", "No data"},
                                    {"2", "", "-0.50", "1e3"}});
  const TTextTable list = Table({{"00:00--01:00", " n", "Größe µm"}});
  const TTextTable empty;
  const QString path = folder.filePath("Summary.xls");
  // The names are deliberately out of alphabetical order, and one contains a space and holds an
  // empty table, so the read-back order must follow the list.
  SaveWorkbook(path, {{"Sheet2", &summary}, {"Sheet1", &list}, {"Light Dark", &empty}});

  const auto sheets = ReadWorkbook(path);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].Name, "Sheet2");
  EXPECT_EQ(sheets[1].Name, "Sheet1");
  EXPECT_EQ(sheets[2].Name, "Light Dark");

  const auto& cells = sheets[0].Cells;
  struct Expected {
    int col, row;
    bool isNumber;
    double number;
    const char* text;
  };
  // "1", "  12.34", "-0.50" and "1e3" come back as numbers 1, 12.34, -0.5 and 1000. "14:05:00",
  // "No data" and the header row stay text.
  const Expected expected[] = {
      {0, 0, false, 0, "Block"},    {0, 1, true, 1, nullptr},        {1, 1, false, 0, "14:05:00"},
      {2, 1, true, 12.34, nullptr}, {3, 1, false, 0, "No data"},     {2, 2, true, -0.5, nullptr},
      {3, 2, true, 1000, nullptr},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(std::to_string(e.col) + "," + std::to_string(e.row));
    ASSERT_TRUE(cells.count({e.col, e.row}));
    const TReadCell& cell = cells.at({e.col, e.row});
    EXPECT_EQ(cell.IsNumber, e.isNumber);
    if (e.isNumber) EXPECT_DOUBLE_EQ(cell.Number, e.number);
    else EXPECT_EQ(cell.Text, e.text);
  }
  EXPECT_FALSE(cells.count({1, 2}));  // the empty cell is not written
  EXPECT_EQ(sheets[1].Cells.at({0, 0}).Text, "00:00--01:00");
  EXPECT_EQ(sheets[1].Cells.at({1, 0}).Text, " n");
  // Non-ASCII letters must survive the round trip unchanged.
  EXPECT_EQ(sheets[1].Cells.at({2, 0}).Text, "Größe µm");
  EXPECT_TRUE(sheets[2].Cells.empty());
}

// A non-workbook file already at the path is overwritten. A second save with fewer sheets replaces
// the first rather than adding to it. The folder must end with only this one file, spelt exactly
// with the space before ".xls".
TEST(WorkbookWriter, EverySaveWritesAFreshFileUnderTheExactName) {
  QTemporaryDir folder;
  const QString path = folder.filePath("Water Lick .xls");
  QFile stale(path);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("an older file that is not a workbook");
  stale.close();
  const TTextTable first = Table({{"first"}, {"second row"}});
  SaveWorkbook(path, {{"Sheet1", &first}, {"Sheet2", &first}});
  const TTextTable second = Table({{"only"}});
  SaveWorkbook(path, {{"Sheet1", &second}});

  const auto sheets = ReadWorkbook(path);
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].Cells.size(), 1u);
  EXPECT_EQ(sheets[0].Cells.at({0, 0}).Text, "only");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Water Lick .xls"});
}

TEST(WorkbookWriter, FailuresRaiseAClearErrorAndLeaveTheOldFileAlone) {
  QTemporaryDir folder;
  const QString existing = folder.filePath("Test.xls");
  const TTextTable table = Table({{"1"}});
  SaveWorkbook(existing, {{"Sheet1", &table}});
  const QByteArray before = ReadBytes(existing);

  TTextTable tooTall;
  // Row index 1048576 makes the table one row taller than the writer accepts, as the cell text
  // says, and must be refused with "more rows" in the message.
  tooTall.SetCell(0, 1048576, "one row too many");
  struct Case {
    const char* what;
    QString path;
    std::vector<TWorkbookSheet> sheets;
    const char* cause;
  };
  // The cause is the text the message must contain: the file name for a missing folder, "folder"
  // when the path is a directory, and the offending sheet name for an invalid or repeated one.
  const Case cases[] = {
      {"missing folder", folder.filePath("missing/Test.xls"), {{"Sheet1", &table}}, "Test.xls"},
      {"a folder", folder.path(), {{"Sheet1", &table}}, "folder"},
      {"bad sheet name", existing, {{"Sheet1", &table}, {"Bad[Name]", &table}}, "Bad[Name]"},
      {"same sheet twice", existing, {{"Sheet1", &table}, {"Sheet1", &table}}, "Sheet1"},
      {"too many rows", existing, {{"Sheet1", &tooTall}}, "more rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      SaveWorkbook(c.path, c.sheets);
      // Reached only when SaveWorkbook returns normally, which counts as a failure here.
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_TRUE(error.Message().startsWith("Cannot save the workbook")) << error.what();
      EXPECT_TRUE(error.Message().contains(c.cause)) << error.what();
    }
  }
  // Three cases targeted the existing file, yet its bytes must be unchanged and the folder must
  // hold no other file after all the failures.
  EXPECT_EQ(ReadBytes(existing), before);
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Test.xls"});
}

// Only that the file with a tab and a BEL character can be read back without throwing is checked,
// not the stored text.
TEST(WorkbookWriter, ControlCharactersStillMakeAReadableWorkbook) {
  QTemporaryDir folder;
  const QString path = folder.filePath("odd.xlsx");
  const TTextTable table = Table({{"tab\there", "bell\x07"}});
  SaveWorkbook(path, {{"Sheet1", &table}});
  EXPECT_NO_THROW(ReadWorkbook(path));
}

}  // namespace
