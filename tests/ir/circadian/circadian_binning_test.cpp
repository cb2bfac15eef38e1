// Days and bins from the light onset, and the counts of a recording's moving
// and rearing records in them.
#include <gtest/gtest.h>

#include <numeric>
#include <utility>
#include <vector>

#include "ir/circadian/ActogramBars.h"
#include "ir/circadian/CircadianBinning.h"
#include "ir/model/SubjectData.h"

namespace {

TCircadianSource Source(int32_t startHour, int32_t onsetHour, int32_t seconds, int32_t rate = 4, int32_t binMinutes = 5) {
  TCircadianSource s;
  s.StartHour = startHour;
  s.OnsetHour = onsetHour;
  s.RecordingSeconds = seconds;
  s.RecordRate = rate;
  s.RecordCount = seconds * rate;
  s.BinMinutes = binMinutes;
  return s;
}

// An analysed subject of records at rate records per second whose pass
// marked the given records as moved, each by its distance (mm): steps along x
// of the smoothed track from a pass that started at record 0.
TSubjectData Moved(int32_t records, int32_t rate, const std::vector<std::pair<int32_t, double>>& moves) {
  TSubjectData s;
  s.RecordRate = rate;
  s.RecordCount = records;
  s.Points.resize(size_t(records));
  s.SmoothX.assign(size_t(records), 0.0);
  s.SmoothY.assign(size_t(records), 0.0);
  s.PassFirst = 0;
  size_t next = 0;
  double x = 0.0;
  for (int32_t i = 0; i < records; ++i) {
    if (next < moves.size() && moves[next].first == i) {
      s.Points[size_t(i)].Moved = 1;
      x += moves[next++].second;
    }
    s.SmoothX[size_t(i)] = x;
  }
  return s;
}

}  // namespace

TEST(CircadianBinning, GeometryFollowsTheOnsetAndTheLength) {
  struct TCase {
    TCircadianSource source;
    int32_t delay, days, bins, binsPerDay, samplesPerBin;
  } const cases[] = {
      {Source(6, 6, 86400), 0, 1, 288, 288, 1200},
      {Source(5, 6, 3600), 82800, 1, 288, 288, 1200},
      {Source(6, 6, 90000), 0, 2, 576, 288, 1200},
      {Source(9, 6, 2 * 86400, 1), 10800, 3, 864, 288, 300},
      {Source(9, 6, 2 * 86400, 1, 3), 10800, 3, 1440, 480, 180},
      {Source(9, 6, 2 * 86400, 4, 15), 10800, 3, 288, 96, 3600},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.delay);
    TCircadianData data;
    PrepareCircadianData(data, c.source);
    EXPECT_EQ(data.Delay, c.delay);
    EXPECT_EQ(data.Days, c.days);
    EXPECT_EQ(data.Span, c.days * 86400);
    EXPECT_EQ(data.BinCount, c.bins);
    EXPECT_EQ(int32_t(data.Segments.size()), c.bins);
    EXPECT_EQ(data.DayCount, c.days);
    EXPECT_EQ(int32_t(data.DataBlocks.size()), c.days);
    EXPECT_EQ(data.BinsPerDay, c.binsPerDay);
    EXPECT_EQ(data.SamplesPerBin, c.samplesPerBin);
    EXPECT_EQ(data.DataBlocks.back().BinsPerDay, c.binsPerDay);
  }
}

TEST(CircadianBinning, CountsEachRecordInTheBinAndDayOfItsSecond) {
  // Start 05:00 with the onset at 06:00: record 0 falls at ZT 23, in bin 276.
  for (int32_t rate : {4, 1}) {
    SCOPED_TRACE(rate);
    TCircadianData data;
    PrepareCircadianData(data, Source(5, 6, 2 * 3600, rate));
    TSubjectData s = Moved(2 * 3600 * rate, rate,
                           {{0, 10.0},
                            {299 * rate, 2.5},     // still the first bin
                            {300 * rate, 4.0},     // the next
                            {3600 * rate, 1.0}});  // ZT 24: the first bin of day 2
    s.Points[size_t(3601 * rate)].Rearing = 1;
    BinActivity(data, s);
    EXPECT_EQ(data.Segments[276].ActivityCount, 2);
    EXPECT_FLOAT_EQ(data.Segments[276].Distance, 12.5f);
    EXPECT_EQ(data.Segments[277].ActivityCount, 1);
    EXPECT_EQ(data.Segments[288].ActivityCount, 1);
    EXPECT_EQ(data.Segments[288].RearingCount, 1);
    EXPECT_EQ(data.DataBlocks[0].ActivityCount, 3);
    EXPECT_FLOAT_EQ(data.DataBlocks[0].Distance, 16.5f);
    EXPECT_EQ(data.DataBlocks[1].ActivityCount, 1);
    EXPECT_EQ(data.DataBlocks[1].RearingCount, 1);
  }
}

TEST(CircadianBinning, RecordsPastThePreparedDaysAreLeftOutAndANewBinningStartsAtZero) {
  TCircadianData data;
  PrepareCircadianData(data, Source(6, 6, 86400));
  std::vector<std::pair<int32_t, double>> everyRecord;
  for (int32_t i = 0; i < 86400 * 4 + 3; ++i) everyRecord.push_back({i, 1.0});  // a second's spare records at the end
  BinActivity(data, Moved(86400 * 4 + 3, 4, everyRecord));
  EXPECT_EQ(data.DataBlocks[0].ActivityCount, 86400 * 4);
  EXPECT_EQ(data.Segments.back().ActivityCount, 1200);

  PrepareCircadianData(data, Source(6, 6, 86400));
  EXPECT_EQ(data.DataBlocks[0].ActivityCount, 0);
  EXPECT_EQ(data.Segments.back().ActivityCount, 0);
}

TEST(ActogramBars, EachRowShowsADayThenTheDayAfterIt) {
  TCircadianData data;
  PrepareCircadianData(data, Source(6, 6, 3 * 86400, 4, 15));  // 96 bins a day
  const int32_t bpd = data.BinsPerDay;
  // Each day's count names the day: day d has count d + 1 in its bin 10.
  for (int32_t day = 0; day < 3; ++day) data.Segments[size_t(day * bpd + 10)].ActivityCount = day + 1;

  EXPECT_EQ(ActogramBars(data, false), (std::vector<TActogramBar>{
                                           {0, 10, 1},        // row 0, left: day 1
                                           {1, 10, 2},        // row 1, left: day 2
                                           {0, bpd + 10, 2},  // row 0, right: day 2
                                           {1, bpd + 10, 3},  // row 1, right: day 3
                                       }));
  // Roll-over gives the last day a left half of its own.
  EXPECT_EQ(ActogramBars(data, true), (std::vector<TActogramBar>{
                                          {0, 10, 1}, {1, 10, 2}, {2, 10, 3}, {0, bpd + 10, 2}, {1, bpd + 10, 3}}));
}

TEST(ActogramBars, ASingleDayShowsOnlyWithRollOver) {
  TCircadianData data;
  PrepareCircadianData(data, Source(6, 6, 86400));
  data.Segments[5].ActivityCount = 7;
  EXPECT_TRUE(ActogramBars(data, false).empty());
  EXPECT_EQ(ActogramBars(data, true), (std::vector<TActogramBar>{{0, 5, 7}}));
  EXPECT_TRUE(ActogramBars(TCircadianData{}, true).empty());
}

TEST(ActogramBars, ABarIsItsCountTimesTheScaleRoundedUpWithinItsRow) {
  const double scale = BarScaleFor(40, 1200);  // a pixel per 30 moving records
  // The window keeps its scale in single precision: whole heights stay whole.
  const double singleScale = double(float(scale));
  const double bigRowScale = double(float(BarScaleFor(180, 1200)));
  struct Case {
    const char* what;
    int32_t count;
    double pixelsPerCount;
    int rowHeight;
    int height;
  };
  const Case cases[] = {
      {"no activity", 0, scale, 40, 0},
      {"one moving record", 1, scale, 40, 1},
      {"just under a pixel", 29, scale, 40, 1},
      {"one pixel", 30, scale, 40, 1},
      {"just over a pixel", 31, scale, 40, 2},
      {"a pixel and a half", 45, scale, 40, 2},
      {"half a row", 600, scale, 40, 20},
      {"half a row, single-precision scale", 600, singleScale, 40, 20},
      {"a whole height in a tall row", 600, bigRowScale, 180, 90},
      {"a hair over half a row", 601, scale, 40, 21},
      {"a full bin", 1200, scale, 40, 40},
      {"enlarged past the row", 1200, scale * 1.1, 40, 40},
      {"a scale shrunk to nothing", 5, 1e-9, 40, 1},
      {"no row to draw in", 5, scale, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(BarHeight(c.count, c.pixelsPerCount, c.rowHeight), c.height) << c.what;
  EXPECT_EQ(BarScaleFor(40, 0), 0.0);
  EXPECT_DOUBLE_EQ(ColumnHour(144, 288), 12.0);
}
