#pragma once

#include <cstddef>
#include <vector>

// The values under a 3-D surface: Columns x Rows cells counted from 1.
class TMatrix {
 public:
  // New cells are 0; a size below 1 leaves no cells.
  void Resize(int columns, int rows);
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // A cell outside 1..Columns x 1..Rows raises EPlatformError.
  void SetValue(int column, int row, double value);
  double Value(int column, int row) const;
  void Fill(double value);
  double MaxValue() const;

 private:
  std::size_t Index(int column, int row) const;

  int columns_ = 0, rows_ = 0;
  std::vector<double> values_;
};
