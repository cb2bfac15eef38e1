// Days and bins from the light onset, and the counts of a recording's moving
// and rearing records in them.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "ir/circadian/ActogramBars.h"
#include "ir/circadian/CircadianBinning.h"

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
    std::vector<TDataPoint> points(size_t(2 * 3600 * rate));
    auto move = [&](int32_t second, double distance) {
      TDataPoint& p = points[size_t(second * rate)];
      p.Moved = 1;
      p.Distance = distance;
    };
    move(0, 10.0);
    move(299, 2.5);    // still the first bin
    move(300, 4.0);    // the next
    move(3600, 1.0);   // ZT 24: the first bin of day 2
    points[size_t(3601 * rate)].Rearing = 1;
    BinActivity(data, points, int32_t(points.size()), rate);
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
  std::vector<TDataPoint> points(86400 * 4 + 3);  // a second's spare records after the last whole second
  for (TDataPoint& p : points) p.Moved = 1;
  BinActivity(data, points, int32_t(points.size()), 4);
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

TEST(ActogramBars, AFullBinIsOneRowHighAndTallerBarsSaturate) {
  const double scale = BarScaleFor(40, 1200);
  EXPECT_EQ(BarHeight(1200, scale, 40), 40);
  EXPECT_EQ(BarHeight(600, scale, 40), 20);
  EXPECT_EQ(BarHeight(29, scale, 40), 0);  // under a pixel
  EXPECT_EQ(BarHeight(1200, scale * 1.1, 40), 40);
  EXPECT_EQ(BarScaleFor(40, 0), 0.0);
  EXPECT_DOUBLE_EQ(ColumnHour(144, 288), 12.0);
}
