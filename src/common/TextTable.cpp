/*
 * Keeps cell texts in one flat vector, row by row, with StoredCols cells per row. The storage only
 * grows, and the shown counts may be smaller than it. A text of up to seven bytes lives in the
 * cell itself. A longer text lives in LongTexts, the cell holds its index, and freed slots are
 * reused through FreeLongTexts. Text sizes a string with TextSize and fills it with WriteText,
 * both over the same clipped rectangle.
 */
#include "common/TextTable.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

TTextTable::TTextTable(int colCount, int rowCount) {
  SetColCount(colCount);
  SetRowCount(rowCount);
}

void TTextTable::SetColCount(int count) {
  Cols = std::max(count, 0);
  Store(Cols, StoredRows);
}

void TTextTable::SetRowCount(int count) {
  Rows = std::max(count, 0);
  Store(StoredCols, Rows);
}

// Grows the storage to at least cols x rows; never shrinks it.
void TTextTable::Store(int cols, int rows) {
  if (cols > StoredCols) {
    // Widening moves each row to its new start. With 2 stored columns widened to 4, row 1 moves
    // from cell 2 to cell 4, and the new columns start empty. This runs before the row growth,
    // which then appends whole rows of the new width.
    std::vector<TCell> wider(size_t(StoredRows) * size_t(cols), TCell{});
    for (size_t row = 0; row < size_t(StoredRows); ++row)
      std::copy_n(Cells.begin() + row * StoredCols, StoredCols, wider.begin() + row * cols);
    Cells.swap(wider);
    StoredCols = cols;
  }
  if (rows > StoredRows) {
    Cells.resize(size_t(rows) * size_t(StoredCols), TCell{});
    StoredRows = rows;
  }
}

uint32_t TTextTable::LongIndex(const TCell& cell) const {
  uint32_t index = 0;
  // memcpy is used because the index bytes need not be aligned for a uint32_t.
  std::memcpy(&index, cell.Bytes, sizeof index);
  return index;
}

std::string_view TTextTable::CellView(int col, int row) const {
  // Hidden cells are still stored but read as empty.
  if (col < 0 || row < 0 || col >= Cols || row >= Rows) return {};
  const TCell& cell = Cells[size_t(row) * StoredCols + col];
  if (cell.Size == LongText) return LongTexts[LongIndex(cell)];
  return {cell.Bytes, cell.Size};
}

std::string TTextTable::Cell(int col, int row) const { return std::string(CellView(col, row)); }

double TTextTable::Number(int col, int row) const { return TextToFloat(CellView(col, row)); }

void TTextTable::ReleaseLongText(TCell& cell) {
  if (cell.Size != LongText) return;
  const uint32_t index = LongIndex(cell);
  // Swapping with an empty string frees its memory, and the slot goes on the free list for the
  // next long text.
  std::string().swap(LongTexts[index]);
  FreeLongTexts.push_back(index);
  cell.Size = 0;
}

void TTextTable::SetCell(int col, int row, std::string_view text) {
  if (col < 0 || row < 0) return;
  // Growing the counts may reallocate Cells, so the cell is looked up only after this.
  if (col >= Cols) SetColCount(col + 1);
  if (row >= Rows) SetRowCount(row + 1);
  TCell& cell = Cells[size_t(row) * StoredCols + col];
  if (text.size() <= sizeof cell.Bytes) {
    // The release must come before the copy, because the copy overwrites the index bytes that it
    // reads.
    ReleaseLongText(cell);
    std::memcpy(cell.Bytes, text.data(), text.size());
    cell.Size = uint8_t(text.size());
    return;
  }
  if (cell.Size == LongText) {
    LongTexts[LongIndex(cell)].assign(text);
    return;
  }
  uint32_t index;
  if (!FreeLongTexts.empty()) {
    index = FreeLongTexts.back();
    FreeLongTexts.pop_back();
    LongTexts[index].assign(text);
  } else {
    // The index must fit in the four cell bytes that hold it.
    if (LongTexts.size() >= std::numeric_limits<uint32_t>::max())
      throw std::length_error("Too many long cell texts in one table");
    index = uint32_t(LongTexts.size());
    LongTexts.emplace_back(text);
  }
  std::memcpy(cell.Bytes, &index, sizeof index);
  cell.Size = LongText;
}

bool TTextTable::operator==(const TTextTable& other) const {
  if (Cols != other.Cols || Rows != other.Rows) return false;
  for (int row = 0; row < Rows; ++row)
    for (int col = 0; col < Cols; ++col)
      if (CellView(col, row) != other.CellView(col, row)) return false;
  return true;
}

void TTextTable::Clear() {
  // When the storage already matches the counts, it is reset in place and keeps its allocation.
  if (StoredCols == Cols && StoredRows == Rows) {
    std::fill(Cells.begin(), Cells.end(), TCell{});
  } else {
    // Hidden texts go: the storage shrinks to the counts.
    std::vector<TCell>(size_t(Cols) * size_t(Rows), TCell{}).swap(Cells);
    StoredCols = Cols;
    StoredRows = Rows;
  }
  // No cell refers to a long text any more, so every slot and the free list are dropped.
  std::vector<std::string>().swap(LongTexts);
  std::vector<uint32_t>().swap(FreeLongTexts);
}

TCellRect TTextTable::Clip(const TCellRect& rect) const {
  return {std::max(rect.Left, 0), std::max(rect.Top, 0), std::min(rect.Right, Cols - 1),
          std::min(rect.Bottom, Rows - 1)};
}

size_t TTextTable::TextSize(const TCellRect& rect) const {
  const TCellRect clipped = Clip(rect);
  if (clipped.IsEmpty()) return 0;
  const size_t cols = size_t(clipped.Right - clipped.Left + 1);
  const size_t rows = size_t(clipped.Bottom - clipped.Top + 1);
  // One row of "a" and "bc" gives 1 × (1 + 2) + 3 = 6 bytes, which is "a\tbc\r\n".
  size_t size = rows * (cols - 1 + 2);  // the TABs and the CR LF of each row
  for (int row = clipped.Top; row <= clipped.Bottom; ++row)
    for (int col = clipped.Left; col <= clipped.Right; ++col) size += CellView(col, row).size();
  return size;
}

// Writes exactly TextSize(rect) bytes, with no closing NUL.
void TTextTable::WriteText(const TCellRect& rect, char* out) const {
  const TCellRect clipped = Clip(rect);
  if (clipped.IsEmpty()) return;
  for (int row = clipped.Top; row <= clipped.Bottom; ++row) {
    for (int col = clipped.Left; col <= clipped.Right; ++col) {
      if (col > clipped.Left) *out++ = '\t';
      const std::string_view text = CellView(col, row);
      out = std::copy(text.begin(), text.end(), out);
    }
    *out++ = '\r';
    *out++ = '\n';
  }
}

std::string TTextTable::Text(const TCellRect& rect) const {
  std::string text(TextSize(rect), '\0');
  WriteText(rect, text.data());
  return text;
}
