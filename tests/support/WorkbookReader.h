#pragma once

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

// Reads back what the workbook writer wrote, for tests: the sheet names in
// workbook order and every written cell by (column, row).
struct TReadCell {
  bool IsNumber = false;
  double Number = 0.0;
  std::string Text;
};

struct TReadSheet {
  std::string Name;
  std::map<std::pair<int, int>, TReadCell> Cells;
};

// Throws std::runtime_error when the file is not a well-formed workbook.
std::vector<TReadSheet> ReadWorkbook(const QString& path);
