/*
 * Benchmarks a result grid of Rows x Cols formatted numbers: filling it, copying it as text,
 * saving it as a workbook, and scrolling and repainting it. Every step but the fill shares one
 * grid that FilledGrid builds on first use, so the build falls outside their timed loops. Each
 * step resets peak memory just before its loop and reports it afterwards.
 */
#include "common/NumberText.h"
#include "platform/ResultGrid.h"
#include "support/PeakMemory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>
#include <random>

// A result grid of a million rows of 22 "%7.2f" numbers: a week of
// one-minute blocks is a tenth of that.
namespace {

constexpr int Cols = 22;
constexpr int Rows = 1'000'000;

void FillGrid(TResultGrid& grid) {
  grid.SetColCount(Cols);
  grid.SetRowCount(Rows);
  // Values cycle through 0.00 to 999.90; row 1, column 0 gives 22 % 99991 / 100.0 = 0.22, printed
  // as "   0.22" in seven characters.
  for (int row = 0; row < Rows; ++row)
    for (int col = 0; col < Cols; ++col) grid.SetCell(col, row, FormatC("%7.2f", (row * Cols + col) % 99991 / 100.0));
}

// The grid is built once and kept for the whole process, so settings a step makes on it, such as
// the fixed rows and columns BM_ScrollGrid sets, stay for any step that runs later.
TResultGrid& FilledGrid() {
  static std::unique_ptr<TResultGrid> grid;
  if (!grid) {
    grid = std::make_unique<TResultGrid>();
    FillGrid(*grid);
  }
  return *grid;
}

void BM_FillGrid(benchmark::State& state) {
  ResetPeakMemory();
  for (auto _ : state) {
    TResultGrid grid;
    FillGrid(grid);
    benchmark::DoNotOptimize(grid.Cell(Cols - 1, Rows - 1));
  }
  ReportPeakMemory(state);
}
// One iteration, since each fill builds a whole million-row grid.
BENCHMARK(BM_FillGrid)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CopyGridAsText(benchmark::State& state) {
  TResultGrid& grid = FilledGrid();
  ResetPeakMemory();
  for (auto _ : state) grid.CopyToClipboard();
  // The text size is measured after the loop, outside the timing, and reported in MiB.
  state.counters["text_MB"] = double(grid.Table().TextSize(grid.Table().All())) / (1 << 20);
  ReportPeakMemory(state);
}
BENCHMARK(BM_CopyGridAsText)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SaveGridAsWorkbook(benchmark::State& state) {
  TResultGrid& grid = FilledGrid();
  QTemporaryDir folder;
  const QString path = folder.filePath("Bench.xls");
  ResetPeakMemory();
  for (auto _ : state) grid.SaveToXLS(path);
  state.counters["file_MB"] = double(QFile(path).size()) / (1 << 20);
  ReportPeakMemory(state);
}
BENCHMARK(BM_SaveGridAsWorkbook)->Unit(benchmark::kMillisecond)->Iterations(1);

// One step of scrolling: jump to a random place and paint the visible cells;
// with argument 1 the first row and column are fixed (the headers).
void BM_ScrollGrid(benchmark::State& state) {
  TResultGrid& grid = FilledGrid();
  // The argument, 0 or 1, sets both the fixed columns and the fixed rows.
  grid.SetFixedCols(int(state.range(0)));
  grid.SetFixedRows(int(state.range(0)));
  grid.resize(1200, 800);
  grid.show();
  // Handles the resize and show before timing starts.
  QCoreApplication::processEvents();
  // A fixed seed makes every run visit the same sequence of scroll positions.
  std::mt19937 random(1);
  ResetPeakMemory();
  QScrollBar* bar = grid.verticalScrollBar();
  for (auto _ : state) {
    bar->setValue(std::uniform_int_distribution<int>(0, bar->maximum())(random));
    // repaint paints at once rather than queuing an update, so the paint falls inside the
    // iteration.
    grid.viewport()->repaint();
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_ScrollGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
