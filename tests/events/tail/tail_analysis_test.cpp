#include "events/tail/TailData.h"
#include "events/tail/TailParameters.h"
#include "events/tail/TailTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// A struggling signal of 1000 with still stretches of 0, analysed with a
// 5 % amplitude threshold (still at or below 50) and a 2000-ms time
// threshold (a run counts from its 201st sample).
struct TStill {
  int From;    // sample
  int Length;  // samples
  double Level = 0;
};

TData Analysed(int seconds, const std::vector<TStill>& still, const std::string& start, int length,
               int percent = 5, double struggling = 1000) {
  TData data;
  data.Samples.assign(size_t(seconds) * 100, struggling);
  data.DataLength = seconds * 100;
  data.RecordingSeconds = seconds;
  for (const TStill& s : still)
    for (int i = s.From; i < s.From + s.Length; ++i) data.Samples[size_t(i)] = s.Level;
  const TTailParameters p = ReadTailParameters({start, length, percent, 2000}, seconds);
  EXPECT_EQ(p.Problem, "");
  ApplyTailParameters(p, 100, data);
  data.AnalyzeImmobility();
  return data;
}

TEST(TailImmobility, ARunCountsFromTheSampleThatReachesTheTimeThreshold) {
  struct TCase {
    TStill Run;
    const char* Inactive;
  } const cases[] = {
      {{1000, 200}, " 0.00"},      // lasts exactly 2 s: nothing yet
      {{1000, 201}, " 2.00"},      // one sample more: the threshold time
      {{1000, 250}, " 2.49"},      // then 0.01 s per sample
      {{1000, 250, 50.0}, " 2.49"},  // a sample at the still level is still
      {{1000, 250, 50.5}, " 0.00"},  // just above it is movement
  };
  for (const TCase& c : cases) {
    const TData data = Analysed(360, {c.Run}, "0", 360);
    EXPECT_EQ(data.MaxAmplitude, 1000);
    EXPECT_EQ(BuildTailResults(data).Cell(2, 1), c.Inactive) << c.Run.Length << " at " << c.Run.Level;
  }
}

// The still level is the percent of the maximum exactly: a sample on it is
// still, the next number above it moves, whatever rounding a fraction of the
// percent would bring.
TEST(TailImmobility, TheStillLevelIsExactlyThePercentOfTheMaximum) {
  struct TCase {
    int Percent;
    double Maximum, Level;
    const char* Inactive;
  } const cases[] = {
      {3, 100, 3, " 2.49"},  // 0.03 in single precision put the level below 3
      {3, 100, std::nextafter(3.0, 4.0), " 0.00"},
      {5, 100, 5, " 2.49"},
      {5, 100, std::nextafter(5.0, 6.0), " 0.00"},  // single precision put the level above 5
      {7, 100, 7, " 2.49"},
      {7, 100, std::nextafter(7.0, 8.0), " 0.00"},  // 100 x 0.07 rounds to just this
      {7, 1, std::nextafter(0.07, 0.0), " 2.49"},
      {7, 1, 0.07, " 0.00"},  // the double nearest 0.07 lies above 7 % of 1
      {50, 3, 1.5, " 2.49"},
      {50, 3, std::nextafter(1.5, 2.0), " 0.00"},
  };
  for (const TCase& c : cases) {
    const TData data = Analysed(360, {{1000, 250, c.Level}}, "0", 360, c.Percent, c.Maximum);
    EXPECT_EQ(BuildTailResults(data).Cell(2, 1), c.Inactive) << c.Level << " at " << c.Percent << " % of " << c.Maximum;
  }
}

TEST(TailImmobility, ARunCrossingABlockCountsWhereItReachedTheThreshold) {
  // From second 59 for 3 s: the threshold is reached at second 61.
  const TData data = Analysed(360, {{5900, 300}}, "0", 360);
  EXPECT_DOUBLE_EQ(data.Blocks[0].Inactive, 0);
  EXPECT_NEAR(data.Blocks[1].Inactive, 2.99, 1e-9);
  EXPECT_NEAR(data.FirstMinutes.Inactive, 2.99, 1e-9);
  EXPECT_EQ(data.Blocks[1].Seconds, 60);
}

// Still for 30 s in minute 1, 12 s in minute 3, 6 s in minute 5 and all of
// minute 6.
const std::vector<TStill> kSession = {{1000, 3001}, {12000, 1201}, {24000, 601}, {30000, 6000}};

using TRows = std::vector<std::vector<std::string>>;

void ExpectRows(const TTextTable& t, const TRows& expected) {
  for (size_t r = 0; r < expected.size(); ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t.Cell(c, int(r)), expected[r][size_t(c)]) << c << "," << r;
}

TEST(TailImmobility, StartZeroShowsTheMinutePeriodsOverTheSecondsCovered) {
  const TTextTable t = BuildTailResults(Analysed(360, kSession, "0", 240));
  const TRows expected = {
      {"Block", "Minutes", "Inactive (sec)", "Inactive (%)"},
      {"1", "1", "30.00", "50.00"},
      {"2", "2", " 0.00", " 0.00"},
      {"3", "3", "12.00", "20.00"},
      {"4", "4", " 0.00", " 0.00"},
      {"Sum/Mean", "[ 1- 4]", "42.00", "17.50"},
      {"Min 1-2", "[1-2]", "30.00", "25.00"},
      // Only minutes 3 and 4 were analysed: 12 s of their 120.
      {"Min 3-6", "[3-6]", "12.00", "10.00"},
      {"", "", "", ""},
  };
  ASSERT_EQ(t.ColCount(), 4);
  EXPECT_EQ(t.RowCount(), 25);
  ExpectRows(t, expected);
}

TEST(TailImmobility, StartTwoMinutesShowsBlocksThreeToSixAfterWalkingFromTimeZero) {
  const TData data = Analysed(360, kSession, "120", 240);
  EXPECT_EQ(data.BlockCount, 6);
  EXPECT_NEAR(data.Blocks[0].Inactive, 30, 1e-9);  // walked, not shown
  const TTextTable t = BuildTailResults(data);
  const TRows expected = {
      {"Block", "Minutes", "Inactive (sec)", "Inactive (%)"},
      {"3", "3", "12.00", "20.00"},
      {"4", "4", " 0.00", " 0.00"},
      {"5", "5", " 6.00", "10.00"},
      {"6", "6", "59.99", "99.98"},
      {"Sum/Mean", "[ 3- 6]", "77.99", "32.50"},
      {"", "", "", ""},
  };
  ExpectRows(t, expected);
  const std::vector<TTailPoint> percent = TailPlotPoints(data, false);
  ASSERT_EQ(percent.size(), 4u);
  EXPECT_EQ(percent[0].X, 3);
  EXPECT_NEAR(percent[3].Y, 99.983, 1e-3);
  EXPECT_NEAR(TailPlotPoints(data, true)[2].Y, 6, 1e-9);
}

TEST(TailImmobility, AShortSignalStopsAtItsLastSampleAndAFlatOneCountsAllStill) {
  TData data = Analysed(150, {}, "0", 240);  // 2.5 minutes: capped at 120 s
  EXPECT_EQ(data.AnalysisLength, 120);
  data.Samples.assign(9000, 0.0);  // now 90 s, flat
  data.AnalyzeImmobility();
  EXPECT_EQ(data.MaxAmplitude, 0);
  EXPECT_NEAR(data.TotalInactive, 89.99, 1e-3);
  EXPECT_EQ(data.Blocks[1].Seconds, 30);
  EXPECT_NEAR(data.Blocks[1].Percent, 100, 1e-9);
}

TEST(TailParameters, RefusesStartsThatAreNoWholeMinuteOfTheData) {
  for (const char* start : {"abc", "", "-60", "90", "1.5", "360", "300x", "+", "+ 60", "+-60", "--60"}) {
    const TTailParameters p = ReadTailParameters({start, 240, 5, 2000}, 360);
    EXPECT_NE(p.Problem, "") << start;
  }
  EXPECT_NE(ReadTailParameters({"0", 240, 5, 2000}, 59).Problem, "");
}

// The start is read as a whole number, as the platform reads one: blanks
// around it and a sign before it are allowed.
TEST(TailParameters, ReadsTheStartAsAWholeNumber) {
  struct TCase {
    const char* Start;
    int Second;
  } const cases[] = {{"0", 0}, {"+60", 60}, {" 300 ", 300}, {" +120", 120}, {"0180", 180}};
  for (const TCase& c : cases) {
    const TTailParameters p = ReadTailParameters({c.Start, 60, 5, 2000}, 360);
    EXPECT_EQ(p.Problem, "") << c.Start;
    EXPECT_EQ(p.StartSecond, c.Second) << c.Start;
  }
}

TEST(TailParameters, CapsTheLengthAtTheWholeMinutesAfterTheStart) {
  struct TCase {
    const char* Start;
    int Length, Recording, Capped;
  } const cases[] = {
      {"120", 240, 300, 180}, {"120", 240, 360, 240}, {"0", 600, 360, 360},
      {"0", 1200, 3600, 1200}, {"180", 240, 359, 120},
  };
  for (const TCase& c : cases) {
    const TTailParameters p = ReadTailParameters({c.Start, c.Length, 5, 2000}, c.Recording);
    EXPECT_EQ(p.AnalysisLength, c.Capped) << c.Start << " " << c.Recording;
  }
}

}  // namespace
