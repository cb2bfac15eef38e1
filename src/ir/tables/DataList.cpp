/*
 * Lists the recording's first positions, one per row under a heading row, each with its step from
 * the point before. The table has rowCount rows (none when rowCount is below 0) and 8 columns,
 * whatever the record count.
 */
#include "ir/tables/ResultTables.h"

#include "ir/model/SubjectData.h"
#include "ir/tables/CellText.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char* const kHeadings[] = {"Point",  "Minute",  "Second",  "X (mm)",
                                 "Y (mm)", "dX (mm)", "dY (mm)", "Distance (mm)"};

// The list counts time at 4 records per second whatever the recording's rate.
constexpr int kRecordsPerMinute = 240;
constexpr double kSecondsPerRecord = 0.25;

}  // namespace

TTextTable BuildDataList(const TSubjectData& subject, int rowCount) {
  TTextTable table(8, std::max(rowCount, 0));
  for (int c = 0; c < 8; ++c) table.SetCell(c, 0, kHeadings[c]);
  const int64_t records = std::min<int64_t>(subject.RecordCount, int64_t(subject.Points.size()));
  // Points are capped by the rows left under the heading: a rowCount of 100 with 5000 records
  // gives 99 points, and a rowCount of 0 or 1 gives none.
  const int points = int(std::clamp<int64_t>(records, 0, std::max(rowCount - 1, 0)));
  for (int i = 0; i < points; ++i) {
    const int row = i + 1;
    const T2DPoint p = subject.PositionAt(size_t(i));
    table.SetCell(0, row, std::to_string(i + 1));
    // Minutes count from 1 at 240 records a minute: points 1 to 240 are minute 1, and point 241
    // starts minute 2.
    table.SetCell(1, row, std::to_string(i / kRecordsPerMinute + 1));
    table.SetCell(2, row, FixedText("%6.2f", (i + 1) * kSecondsPerRecord));
    table.SetCell(3, row, FixedText("%6.2f", p.X));
    table.SetCell(4, row, FixedText("%6.2f", p.Y));
    // The first point has no predecessor, so its dX, dY and distance cells stay empty.
    if (i == 0) continue;
    const T2DPoint previous = subject.PositionAt(size_t(i - 1));
    const double dx = p.X - previous.X, dy = p.Y - previous.Y;
    table.SetCell(5, row, FixedText("%6.2f", dx));
    table.SetCell(6, row, FixedText("%6.2f", dy));
    table.SetCell(7, row, FixedText("%6.2f", std::sqrt(dx * dx + dy * dy)));
  }
  return table;
}
