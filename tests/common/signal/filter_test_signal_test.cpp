#include "common/signal/FilterTestSignal.h"

#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

TEST(FilterTestSignal, TableTexts) {
  const TTextTable table = FilterTestDataTable();
  EXPECT_EQ(table.ColCount(), 3);
  EXPECT_EQ(table.RowCount(), 204);
  struct TCellCase {
    int Col, Row;
    const char* Text;
  };
  const TCellCase cells[] = {
      {0, 0, "Sample Rate"}, {1, 0, "50"},        {0, 1, "N samples"}, {1, 1, "2000"},
      {0, 2, ""},            {0, 3, "Component"}, {1, 3, "Freuency"},  {2, 3, "Amplitude"},
      {0, 4, "1"},           {1, 4, "   0.25"},   {2, 4, "   51.5"},   {0, 5, "2"},
      {1, 5, "   0.50"},     {2, 5, "   27.5"},   {0, 6, "3"},         {1, 6, "   0.75"},
      {2, 6, "   17.2"},     {0, 202, "199"},     {1, 202, "  49.75"}, {2, 202, "    1.8"},
  };
  for (const TCellCase& c : cells) EXPECT_EQ(table.Cell(c.Col, c.Row), c.Text) << c.Col << ", " << c.Row;
}

// 2000 samples at 100 per second are 20 s, a whole number of periods of
// every component (k x 0.25 Hz), so fitting a sine and cosine at each
// component's frequency recovers exactly its amplitude, whatever its phase;
// components after the 150th are not in the signal.
TEST(FilterTestSignal, HoldsTheTablesFirst150Components) {
  const TTextTable table = FilterTestDataTable();
  const std::vector<double> signal =
      FilterTestSignal(table, kTestSignalSampleCount, kTestSignalSampleRate, std::numbers::pi, 1);
  ASSERT_EQ(signal.size(), 2000u);
  for (int k = 1; k <= 200; k += (k < 148 ? 7 : 1)) {
    double c = 0, s = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
      const double phase = 2 * std::numbers::pi * k * 0.25 * double(i) / kTestSignalSampleRate;
      c += signal[i] * std::cos(phase);
      s += signal[i] * std::sin(phase);
    }
    const double amplitude = 2 * std::hypot(c, s) / double(signal.size());
    const double expected = k <= 150 ? table.Number(2, k + 3) : 0.0;
    EXPECT_NEAR(amplitude, expected, 1e-9) << "component " << k;
  }
}

TEST(FilterTestSignal, SameSeedSameSignal) {
  const TTextTable table = FilterTestDataTable();
  const auto signal = [&](uint32_t seed) { return FilterTestSignal(table, 2000, 100, std::numbers::pi, seed); };
  EXPECT_EQ(signal(7), signal(7));
  EXPECT_NE(signal(7), signal(8));
}

TEST(FilterTestSignal, ComponentTextThatIsNoNumberIsAConversionError) {
  TTextTable table = FilterTestDataTable();
  table.SetCell(2, 40, "  x1.5");
  EXPECT_THROW(FilterTestSignal(table, 10, 100, std::numbers::pi, 1), EConvertError);
  // Past the 150 components the signal is made of, the text is not read.
  table = FilterTestDataTable();
  table.SetCell(2, 160, "none");
  EXPECT_EQ(FilterTestSignal(table, 10, 100, std::numbers::pi, 1).size(), 10u);
}

}  // namespace
