// The cage drawing's travel trace over an hour, a day and a week of a
// simulated animal at 4 records per second: the lines and dots it keeps, and
// a whole paint of the cage chart with them.
#include <benchmark/benchmark.h>

#include <QImage>

#include <functional>

#include "fixtures/IraWriter.h"
#include "ir/model/SubjectData.h"
#include "ir/replay/TracePicture.h"
#include "ir/ui/CageDrawing.h"
#include "platform/chart/Chart.h"

namespace {

// The mouse cage's beam frames; the positions decoded and smoothed as an
// analysis leaves them.
TSubjectData& Subject(int64_t seconds) {
  static TSubjectData s;
  if (s.RecordCount == seconds * 4) return s;
  s = TSubjectData{};
  for (const TIraRecordBytes& r : SimulatedAnimal(size_t(seconds * 4), 7)) s.Records.push_back({r.X, r.Top, r.Y, 0});
  s.RecordCount = int32_t(s.Records.size());
  s.RecordRate = 4;
  s.FloorSensor.Setup(8, 8.0, 27.8, 6, 5.0, 24.0);
  s.TopSensor.Setup(8, 8.0, 27.8, 0, 5.0, 24.0);
  s.StartX = 105;
  s.StartY = 65;
  s.Points.resize(s.Records.size());
  s.SetAnalysisWindow(0, s.RecordCount);
  s.ComputePositions();
  return s;
}

// 35 pixels per cm, as a maximised window shows the mouse cage.
const TCageMap kMap{[](double x) { return int(40 + 35 * x); }, [](double y) { return int(520 - 35 * y); }};

void BM_TraceLinesAndDots(benchmark::State& state) {
  const TSubjectData& s = Subject(state.range(0));
  const TRecordRange all{0, s.RecordCount};
  for (auto _ : state) {
    auto lines = TraceSegments(s, all, TTrackSource::Smoothed, kMap);
    auto dots = TraceDots(s, all, TTrackSource::Smoothed, kMap);
    state.counters["lines"] = double(lines.size());
    state.counters["dots"] = double(dots.size());
    benchmark::DoNotOptimize(lines.data());
    benchmark::DoNotOptimize(dots.data());
  }
  state.SetItemsProcessed(state.iterations() * s.RecordCount);
}
BENCHMARK(BM_TraceLinesAndDots)->Arg(3600)->Arg(86400)->Arg(604800)->Unit(benchmark::kMillisecond);

// A cage chart of a maximised window drawing the recording's whole trace.
struct TTraceChart {
  TChart chart;
  QImage image;
  explicit TTraceChart(std::function<void(const TCageMap&, TChartCanvas&)> draw)
      : image(900, 650, QImage::Format_ARGB32_Premultiplied) {
    chart.resize(900, 650);
    chart.BottomAxis().SetAutomatic(false);
    chart.LeftAxis().SetAutomatic(false);
    chart.BottomAxis().SetMinMax(-1, 22);
    chart.LeftAxis().SetMinMax(-1, 14);
    chart.OnAfterDraw = [draw](TChart& c, TChartCanvas& canvas) { draw(CageMapOf(c), canvas); };
  }
};

void BM_CageChartPaintWithTrace(benchmark::State& state) {
  const TSubjectData& s = Subject(state.range(0));
  const TRecordRange all{0, s.RecordCount};
  TTraceChart t([&](const TCageMap& map, TChartCanvas& canvas) {
    DrawTraceLines(canvas, TraceSegments(s, all, TTrackSource::Smoothed, map), 3);
    DrawTraceDots(canvas, TraceDots(s, all, TTrackSource::Smoothed, map));
  });
  for (auto _ : state) t.chart.Render(t.image);
  state.SetItemsProcessed(state.iterations() * s.RecordCount);
}
BENCHMARK(BM_CageChartPaintWithTrace)->Arg(3600)->Arg(86400)->Arg(604800)->Unit(benchmark::kMillisecond);

// The same picture with a line and a dot for every record, for comparison.
void BM_CageChartPaintEveryRecord(benchmark::State& state) {
  const TSubjectData& s = Subject(state.range(0));
  TTraceChart t([&](const TCageMap& map, TChartCanvas& canvas) {
    canvas.SetPen(Qt::red, 3);
    canvas.MoveTo(map.XPixel(s.SmoothX[0] * 0.1), map.YPixel(s.SmoothY[0] * 0.1));
    for (int32_t r = 1; r < s.RecordCount; ++r)
      canvas.LineTo(map.XPixel(s.SmoothX[size_t(r)] * 0.1), map.YPixel(s.SmoothY[size_t(r)] * 0.1));
    canvas.SetPenColor(Qt::green);
    canvas.SetBrushClear();
    for (int32_t r = 0; r < s.RecordCount; ++r) {
      const int x = map.XPixel(s.SmoothX[size_t(r)] * 0.1), y = map.YPixel(s.SmoothY[size_t(r)] * 0.1);
      canvas.Ellipse(x - 3, y - 3, x + 3, y + 3);
    }
  });
  for (auto _ : state) t.chart.Render(t.image);
  state.SetItemsProcessed(state.iterations() * s.RecordCount);
}
BENCHMARK(BM_CageChartPaintEveryRecord)->Arg(3600)->Arg(86400)->Unit(benchmark::kMillisecond);


}  // namespace
