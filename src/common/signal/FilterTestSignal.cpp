/*
 * Builds the test-data table as text, then turns the components it lists into a sampled sum of
 * sines, reading each amplitude and frequency back from the table's cells.
 */
#include "common/signal/FilterTestSignal.h"

#include "common/NumberText.h"

#include <algorithm>
#include <cmath>
#include <random>

TTextTable FilterTestDataTable() {
  constexpr int kComponents = 200;
  TTextTable table(3, kTestSignalFirstRow + kComponents);
  table.SetCell(0, 0, "Sample Rate");
  table.SetCell(1, 0, FormatC("%g", 50.0));
  table.SetCell(0, 1, "N samples");
  table.SetCell(1, 1, FormatC("%d", kTestSignalSampleCount));
  table.SetCell(0, 3, "Component");
  table.SetCell(1, 3, "Freuency");
  table.SetCell(2, 3, "Amplitude");
  for (int k = 1; k <= kComponents; ++k) {
    const int row = k + kTestSignalFirstRow - 1;
    table.SetCell(0, row, FormatC("%d", k));
    table.SetCell(1, row, FormatC("%7.2f", k * 0.25));
    // For k = 3 the frequency is 0.75 Hz and the amplitude is 50 / 3 + 0 + 0.5 ≈ 17.17, stored as
    // "   17.2".
    table.SetCell(2, row, FormatC("%7.1f", 50.0 / k + (k % 3) + 0.5));
  }
  return table;
}

std::vector<double> FilterTestSignal(const TTextTable& table, int sampleCount, double sampleRate, double pi,
                                     uint32_t seed) {
  struct TComponent {
    double Amplitude, Frequency, Phase;
  };
  std::mt19937 random(seed);
  std::vector<TComponent> components;
  for (int row = kTestSignalFirstRow; row < kTestSignalFirstRow + kTestSignalComponents; ++row)
    components.push_back({table.Number(2, row), table.Number(1, row), double(random() % 628) * 0.01});
  std::vector<double> samples(size_t(std::max(sampleCount, 0)), 0.0);
  for (size_t i = 0; i < samples.size(); ++i)
    for (const TComponent& c : components)
      samples[i] += c.Amplitude * std::sin(double(i) * c.Frequency * 2 * pi / sampleRate + c.Phase);
  return samples;
}
