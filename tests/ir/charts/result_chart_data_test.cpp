// The result charts' series, read back from the text of known tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/NumberText.h"
#include "common/TextTable.h"
#include "ir/charts/ResultChartData.h"

namespace {

// A complete summary of 2 blocks and 9 zones whose every number cell holds
// column x 1000 + row, as the tables write it (leading blanks).
TTextTable Complete(int blocks = 2, int zones = 9) {
  // Fills only the rows that CompleteSummaryRow gives, so the table has exactly the layout the
  // chart readers look in and each number cell can be predicted from its column and row.
  TTextTable t;
  // s runs from 0 through zones inclusive, so 9 zones give 10 sections; section 0 is the one read
  // when no zone is chosen.
  for (int s = 0; s <= zones; ++s)
    for (int b = 0; b < blocks; ++b) {
      const int row = CompleteSummaryRow(s, b, blocks);
      t.SetCell(0, row, std::to_string(b + 1));
      // Block 1 starts at 13:20:00 and block 2 at 14:21:00; the real-time labels below expect
      // these without their seconds.
      t.SetCell(1, row, FormatC("%02d:%02d:00", 13 + b, 20 + b));
      t.SetCell(2, row, FormatC("00:%02d", b * 10));
      // Columns 3 to 21 hold numbers; for example, column 7 of row 2 holds " 7002.0", with one
      // leading blank from the width of 7.
      for (int c = 3; c < 22; ++c) t.SetCell(c, row, FormatC("%7.1f", c * 1000.0 + row));
    }
  return t;
}

// Builds the values Complete wrote in column c for the given rows, in row order, as a series is
// expected to hold them.
std::vector<double> Column(int c, const std::vector<int>& rows) {
  std::vector<double> v;
  for (int r : rows) v.push_back(c * 1000.0 + r);
  return v;
}

struct Expected {
  int Series, Column;
};

// Checks that reading succeeded, that the series count matches, and that each series has the
// expected index, source column and values in block order.
void ExpectSeries(const TChartData& d, const std::vector<Expected>& expected, const std::vector<int>& rows) {
  EXPECT_EQ(d.Error, "");
  ASSERT_EQ(d.Series.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(d.Series[k].Series, expected[k].Series);
    EXPECT_EQ(d.Series[k].Column, expected[k].Column);
    EXPECT_EQ(d.Series[k].Values, Column(expected[k].Column, rows));
  }
}

TEST(ResultChartData, SectionOfTheZoneGrid) {
  // Without zones the section is 0 whatever the other arguments are.
  EXPECT_EQ(ChartSection(false, 1, 2, 3), 0);
  EXPECT_EQ(ChartSection(true, 1, 2, 3), 8);  // the zone labelled Z8
  EXPECT_EQ(ChartSection(true, 0, 0, 3), 1);
  // Zone z's blocks follow its label row (z + 1) x (blocks + 3) - 1 and its headings.
  EXPECT_EQ(CompleteSummaryRow(0, 0, 3), 1);
  // Worked example with 3 blocks: section 1 is zone 0, whose label row is 1 x 6 - 1 = 5 and
  // heading row is 6, so its block 0 is row 7; section 9 is zone 8, with label row 53, so its
  // block 2 is row 57.
  EXPECT_EQ(CompleteSummaryRow(1, 0, 3), 7);
  EXPECT_EQ(CompleteSummaryRow(9, 2, 3), 57);
}

TEST(ResultChartData, ActivityInEachUnitAndSection) {
  const TTextTable t = Complete();
  struct Case {
    TActivityUnit unit;
    int section;
    std::vector<Expected> series;
    std::vector<int> rows;
  } cases[] = {
      {TActivityUnit::Count, 0, {{0, 4}, {1, 7}, {2, 15}}, {1, 2}},
      {TActivityUnit::Minute, 0, {{0, 5}, {1, 8}, {2, 16}}, {1, 2}},
      {TActivityUnit::Percent, 0, {{0, 6}, {1, 9}, {2, 17}}, {1, 2}},
      {TActivityUnit::Count, 1, {{0, 4}, {1, 7}, {2, 15}}, {6, 7}},
      {TActivityUnit::Percent, 8, {{0, 6}, {1, 9}, {2, 17}}, {41, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << int(c.unit) << " section " << c.section);
    // The unit only shifts the three columns by one (Count 4/7/15, Minute 5/8/16, Percent 6/9/17);
    // the section only moves the rows, e.g. section 8 with 2 blocks reads rows 41 and 42.
    ExpectSeries(ActivityChartData(t, 2, c.section, c.unit), c.series, c.rows);
  }
}

TEST(ResultChartData, TravelDistanceOrTime) {
  const TTextTable t = Complete();
  // Distance gives a single series from column 10, while time gives two, from columns 11 and 14.
  ExpectSeries(TravelChartData(t, 2, 0, TTravelQuantity::Distance), {{0, 10}}, {1, 2});
  ExpectSeries(TravelChartData(t, 2, 0, TTravelQuantity::Time), {{0, 11}, {1, 14}}, {1, 2});
  ExpectSeries(TravelChartData(t, 2, 3, TTravelQuantity::Time), {{0, 11}, {1, 14}}, {16, 17});
}

TEST(ResultChartData, ANonNumberEndsTheChartPartlyFilled) {
  TTextTable t = Complete();
  // Cell (7, 2) is series 1's second block, so series 0 keeps both values, series 1 keeps only
  // 7001, and series 2 is never read.
  t.SetCell(7, 2, "No data");
  const TChartData d = ActivityChartData(t, 2, 0, TActivityUnit::Count);
  EXPECT_EQ(d.Error, "'No data' is not a valid floating point value");
  ASSERT_EQ(d.Series.size(), 2u);
  EXPECT_EQ(d.Series[0].Values.size(), 2u);
  EXPECT_EQ(d.Series[1].Values, (std::vector<double>{7001}));
  // More blocks than the table holds: the first missing cell is empty text.
  EXPECT_EQ(TravelChartData(t, 3, 0, TTravelQuantity::Distance).Error, "'' is not a valid floating point value");
}

// A light-dark summary of 3 blocks: dark and light minutes in columns 4 and
// 5, entries in 6 and 7.
TTextTable LightDark() {
  TTextTable t;
  const char* rows[][8] = {
      {"Block", "Start Time", "Elapse", "Occupancy (min)", "Dark Zone (min)", "Light Zone (min)",
       "Dark Zone Entries", "Light Zone Entries"},
      {"1", "10:00:00", "00:00-00:05", "  5.00", "  3.25", "  1.75", "4", "5"},
      {"2", "10:05:00", "00:05-00:10", "  5.00", "  4.00", "  1.00", "2", "3"},
      {"3", "10:10:00", "00:10-00:15", "  5.00", "  0.50", "  4.50", "1", "1"},
  };
  // Row 0 holds the headings; blocks 1 to 3 are rows 1 to 3.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) t.SetCell(c, r, rows[r][c]);
  return t;
}

TEST(ResultChartData, LightDarkBars) {
  const TTextTable t = LightDark();
  struct Case {
    TLightDarkBars bars;
    std::vector<std::vector<double>> times, entries;
    std::vector<int> series;
  } cases[] = {
      {TLightDarkBars::Both, {{1.75, 1, 4.5}, {3.25, 4, 0.5}}, {{5, 3, 1}, {4, 2, 1}}, {0, 1}},
      {TLightDarkBars::Light, {{1.75, 1, 4.5}}, {{5, 3, 1}}, {0}},
      {TLightDarkBars::Dark, {{3.25, 4, 0.5}}, {{4, 2, 1}}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.bars));
    // Light reads columns 5 and 7 and dark reads 4 and 6; a shown bar keeps its series index
    // (light 0, dark 1) even when it is alone.
    const TChartData times = LightDarkTimeData(t, 3, c.bars), entries = LightDarkEntryData(t, 3, c.bars);
    ASSERT_EQ(times.Series.size(), c.series.size());
    ASSERT_EQ(entries.Series.size(), c.series.size());
    for (size_t k = 0; k < c.series.size(); ++k) {
      EXPECT_EQ(times.Series[k].Series, c.series[k]);
      EXPECT_EQ(times.Series[k].Values, c.times[k]);
      EXPECT_EQ(entries.Series[k].Values, c.entries[k]);
    }
  }
}

TEST(ResultChartData, LightDarkAxes) {
  EXPECT_EQ(LightDarkTimeAxis(300, false), (TValueAxis{"Time (Min)", 5, 1}));
  // A 5.5-minute block's bars reach 5.5 minutes: the axis must not stop at 5;
  // a block under a minute still gets an axis of one minute, not of zero.
  EXPECT_EQ(LightDarkTimeAxis(330, false), (TValueAxis{"Time (Min)", 6, 1}));
  // The tests expect the entry axis below to reach 30 for a 300-second block and never to go under
  // 1.
  EXPECT_EQ(LightDarkTimeAxis(45, false), (TValueAxis{"Time (Min)", 1, 1}));
  EXPECT_EQ(LightDarkTimeAxis(300, true), (TValueAxis{"Percent Time", 100, 20}));
  EXPECT_EQ(LightDarkEntryAxis(300), (TValueAxis{"", 30, 1}));
  EXPECT_EQ(LightDarkEntryAxis(5), (TValueAxis{"", 1, 1}));
}

TEST(ResultChartData, TimeAxisLabelsInEachMode) {
  const TTextTable t = Complete();
  struct Case {
    TTimeAxisLabels mode;
    int point;
    const char* label;
  } cases[] = {
      {TTimeAxisLabels::Block, 0, "1"},
      {TTimeAxisLabels::Block, 1, "2"},
      {TTimeAxisLabels::RealTime, 0, "13:20"},
      {TTimeAxisLabels::RealTime, 1, "14:21"},
      {TTimeAxisLabels::ElapseTime, 1, "00:10"},
      {TTimeAxisLabels::RealTime, 60, ""},  // past the table
  };
  // A point past the table's last block gives an empty label, not an error.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(TimeAxisLabel(t, c.mode, c.point), c.label);
  }
}

}  // namespace
