#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A rectangle of cells by column and row, both corners included.
struct TCellRect {
  int Left = 0;
  int Top = 0;
  int Right = -1;
  int Bottom = -1;

  bool IsEmpty() const { return Right < Left || Bottom < Top; }
  bool operator==(const TCellRect&) const = default;
};

// A table of cell texts by column and row: what the table builders return
// and what the result grids show, copy and save.
//
// Writing a cell past the counts grows them. A smaller count hides the rows
// or columns beyond it without losing their texts: a larger count shows them
// again (the group window relies on this). Reading outside the counts gives
// "". Clear empties every cell, hidden ones too, and keeps the counts.
//
// Most cells hold short numbers ("%7.2f" gives seven characters), so a cell
// keeps up to seven bytes in place and only longer texts take a string of
// their own: a million rows of 22 columns cost 176 MB, not 700.
class TTextTable {
 public:
  TTextTable() = default;
  TTextTable(int colCount, int rowCount);

  int ColCount() const { return Cols; }
  int RowCount() const { return Rows; }
  // Negative counts count as 0.
  void SetColCount(int count);
  void SetRowCount(int count);

  std::string Cell(int col, int row) const;
  // The cell's text without a copy; valid while the table is unchanged.
  std::string_view CellView(int col, int row) const;
  // Negative positions are ignored.
  void SetCell(int col, int row, std::string_view text);
  // The cell's text as a number (leading blanks allowed, '.' as the decimal
  // point); throws EConvertError when it is not one.
  double Number(int col, int row) const;

  void Clear();

  // The same counts and the same text in every cell shown; hidden texts do
  // not count.
  bool operator==(const TTextTable& other) const;

  TCellRect All() const { return {0, 0, Cols - 1, Rows - 1}; }
  // The cells of the rectangle, clipped to the table, as text: TAB between
  // cells, CR LF after each row. An empty rectangle gives "".
  std::string Text(const TCellRect& rect) const;
  std::string Text() const { return Text(All()); }
  // The same text written into a caller's buffer of TextSize bytes, so that a
  // large table can go to the clipboard without a second copy.
  size_t TextSize(const TCellRect& rect) const;
  void WriteText(const TCellRect& rect, char* out) const;

 private:
  static constexpr uint8_t LongText = 0xFF;
  struct TCell {
    char Bytes[7];  // the text itself, or the index of its long text
    uint8_t Size;   // 0..7, or LongText
  };

  TCellRect Clip(const TCellRect& rect) const;
  void Store(int cols, int rows);
  void ReleaseLongText(TCell& cell);
  uint32_t LongIndex(const TCell& cell) const;

  int Cols = 0;
  int Rows = 0;
  // Storage is at least Cols x Rows; beyond that it keeps hidden texts.
  int StoredCols = 0;
  int StoredRows = 0;
  std::vector<TCell> Cells;  // row by row, StoredCols per row
  std::vector<std::string> LongTexts;
  std::vector<uint32_t> FreeLongTexts;
};
