/*
 * Stores a Columns by Rows grid of doubles row by row in one flat vector. Indexes run from 1, and
 * every access goes through Index, which checks both bounds.
 */
#include "platform/plot3d/Matrix.h"

#include "platform/Application.h"

#include <algorithm>

void TMatrix::Resize(int columns, int rows) {
  columns_ = std::max(0, columns);
  rows_ = std::max(0, rows);
  // A zero in either direction leaves both dimensions 0, so a 0 by 5 resize reports 0 by 0.
  if (columns_ == 0 || rows_ == 0) columns_ = rows_ = 0;
  values_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0.0);
}

size_t TMatrix::Index(int column, int row) const {
  if (column < 1 || column > columns_ || row < 1 || row > rows_)
    throw EPlatformError(QString("Matrix cell (%1, %2) is outside 1..%3 x 1..%4")
                             .arg(column).arg(row).arg(columns_).arg(rows_));
  // Row-major order: with 3 columns, cell (2, 3) is at (3-1)*3 + (2-1) = 7.
  return static_cast<size_t>(row - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1);
}

void TMatrix::SetValue(int column, int row, double value) { values_[Index(column, row)] = value; }

double TMatrix::Value(int column, int row) const { return values_[Index(column, row)]; }

void TMatrix::Fill(double value) { std::fill(values_.begin(), values_.end(), value); }

double TMatrix::MaxValue() const {
  // An empty matrix reports 0 rather than dereferencing an end iterator.
  return values_.empty() ? 0.0 : *std::max_element(values_.begin(), values_.end());
}
