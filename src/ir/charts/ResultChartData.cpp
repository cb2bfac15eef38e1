#include "ir/charts/ResultChartData.h"

#include <algorithm>

#include "common/NumberText.h"
#include "common/TextTable.h"

namespace {

struct TColumnRead {
  int Series;
  int Column;
};

// Reads the columns in order, block by block, rows placed by rowOf; stops at
// the first cell that is not a number.
template <class RowOf>
TChartData ReadColumns(const TTextTable& table, int blockCount, const std::vector<TColumnRead>& columns,
                       RowOf rowOf) {
  TChartData data;
  for (const TColumnRead& c : columns) {
    data.Series.push_back({c.Series, c.Column, {}});
    std::vector<double>& values = data.Series.back().Values;
    for (int b = 0; b < blockCount; ++b) {
      try {
        values.push_back(table.Number(c.Column, rowOf(b)));
      } catch (const EConvertError& e) {
        data.Error = e.what();
        return data;
      }
    }
  }
  return data;
}

std::vector<TColumnRead> BarColumns(TLightDarkBars bars, int lightColumn, int darkColumn) {
  std::vector<TColumnRead> columns;
  if (bars != TLightDarkBars::Dark) columns.push_back({0, lightColumn});
  if (bars != TLightDarkBars::Light) columns.push_back({1, darkColumn});
  return columns;
}

TChartData ReadLightDark(const TTextTable& table, int blockCount, const std::vector<TColumnRead>& columns) {
  return ReadColumns(table, blockCount, columns, [](int b) { return b + 1; });
}

// A block that is not a whole number of units still shows its last part, and
// a block shorter than one unit still has an axis to draw its bars on.
double UnitsCovering(int blockLength, int unit) {
  return double(std::max(1, (blockLength + unit - 1) / unit));
}

}  // namespace

int ChartSection(bool singleZone, int col, int row, int cols) { return singleZone ? row * cols + col + 1 : 0; }

int CompleteSummaryRow(int section, int block, int blockCount) { return (blockCount + 3) * section + 1 + block; }

TChartData ActivityChartData(const TTextTable& complete, int blockCount, int section, TActivityUnit unit) {
  const int u = 4 + static_cast<int>(unit);
  return ReadColumns(complete, blockCount, {{0, u}, {1, u + 3}, {2, u + 11}},
                     [&](int b) { return CompleteSummaryRow(section, b, blockCount); });
}

TChartData TravelChartData(const TTextTable& complete, int blockCount, int section, TTravelQuantity quantity) {
  const int t = quantity == TTravelQuantity::Time ? 1 : 0;
  std::vector<TColumnRead> columns{{0, 10 + t}};
  if (t) columns.push_back({1, 13 + t});
  return ReadColumns(complete, blockCount, columns,
                     [&](int b) { return CompleteSummaryRow(section, b, blockCount); });
}

TChartData LightDarkTimeData(const TTextTable& lightDark, int blockCount, TLightDarkBars bars) {
  return ReadLightDark(lightDark, blockCount, BarColumns(bars, 5, 4));
}

TChartData LightDarkEntryData(const TTextTable& lightDark, int blockCount, TLightDarkBars bars) {
  return ReadLightDark(lightDark, blockCount, BarColumns(bars, 7, 6));
}

TValueAxis LightDarkTimeAxis(int blockLength, bool percent) {
  if (percent) return {"Percent Time", 100, 20};
  return {"Time (Min)", UnitsCovering(blockLength, 60), 1};
}

TValueAxis LightDarkEntryAxis(int blockLength) { return {"", UnitsCovering(blockLength, 10), 1}; }

std::string TimeAxisLabel(const TTextTable& complete, TTimeAxisLabels labels, int point) {
  std::string text = complete.Cell(static_cast<int>(labels), point + 1);
  // A clock time "HH:mm:ss" is labelled by its hours and minutes.
  if (labels == TTimeAxisLabels::RealTime && std::count(text.begin(), text.end(), ':') == 2)
    text.erase(text.rfind(':'));
  return text;
}
