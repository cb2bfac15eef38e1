/*
 * Checks three rule functions against tables of fixed inputs, with no files or subject state
 * involved. The first is the default block size chosen from a recording's length and protocol
 * code. The second is the analysis mode that a protocol code selects. The third is the findings of
 * the analysis-window check for a one-hour recording at 4 records per second.
 */
#include <gtest/gtest.h>

#include "ir/model/AnalysisWindow.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/ProtocolMode.h"

namespace {

// Length boundaries sit one second apart: 2400 s is the first length given five-minute blocks and
// 3601 s the first given ten. LIGH and SOCI keep two-minute blocks even at a week (604800 s), and
// a length of 0 gets the shortest size.
TEST(AnalysisRules, BlockSizeByRecordLength) {
  struct Case {
    int64_t seconds;
    const char* protocol;
    int hours, minutes;
  } cases[] = {
      {2399, "LOCO", 0, 2},   {2400, "LOCO", 0, 5},   {3600, "LOCO", 0, 5},    {3601, "", 0, 10},
      {7200, "", 0, 10},      {7201, "", 0, 30},      {18001, "", 0, 30},      {21600, "", 0, 30},
      {21601, "", 1, 0},      {43200, "", 1, 0},      {43201, "", 2, 0},       {172800, "", 2, 0},
      {172801, "", 4, 0},     {604800, "LIGH", 0, 2}, {604800, "SOCI", 0, 2},  {0, "", 0, 2},
  };
  for (const Case& c : cases) {
    const TBlockSize b = DefaultBlockSize(c.seconds, c.protocol);
    EXPECT_EQ(b.Hours, c.hours) << c.seconds << " " << c.protocol;
    EXPECT_EQ(b.Minutes, c.minutes) << c.seconds << " " << c.protocol;
    EXPECT_EQ(b.Seconds, 0);
  }
}

// Only exact upper-case codes are recognised: lower-case "loco" and the empty code both give no
// grid, no radio choice and no freezing display.
TEST(AnalysisRules, ProtocolCodeTable) {
  struct Case {
    const char* code;
    bool grid;
    int cols, rows;
    TProtocolRadio radio;
    bool freezing;
  } cases[] = {
      {"LOCO", true, 3, 3, TProtocolRadio::Locomotion, false},
      {"SLEP", true, 3, 3, TProtocolRadio::None, false},
      {"SOCI", true, 4, 1, TProtocolRadio::Social, false},
      {"STPH", true, 2, 1, TProtocolRadio::None, false},
      {"LIGH", true, 2, 1, TProtocolRadio::LightDark, false},
      {"TONE", false, 0, 0, TProtocolRadio::None, true},
      {"", false, 0, 0, TProtocolRadio::None, false},
      {"loco", false, 0, 0, TProtocolRadio::None, false},
  };
  for (const Case& c : cases) {
    const TProtocolMode m = ProtocolModeFor(c.code);
    EXPECT_EQ(m.SetsZoneGrid, c.grid) << c.code;
    EXPECT_EQ(m.ZoneCols, c.cols) << c.code;
    EXPECT_EQ(m.ZoneRows, c.rows) << c.code;
    EXPECT_EQ(m.Radio, c.radio) << c.code;
    EXPECT_EQ(m.ShowsFreezing, c.freezing) << c.code;
  }
}

TEST(AnalysisRules, AnalysisWindowCheckFindings) {
  // A recording of 1:00:00 at 4 records per second.
  const int32_t rate = 4, records = 14400;
  TAnalysisRangeControls whole;
  whole.LengthHour = 1;
  TAnalysisWindowCheck w = CheckAnalysisWindow(whole, rate, records, 0, false);
  EXPECT_TRUE(w.Fits());
  EXPECT_EQ(w.FirstRecord, 0);
  EXPECT_EQ(w.EndRecord, 14400);
  EXPECT_EQ(w.AnalysisSeconds, 3600);

  // One second past the hour's 14400 records exceeds the data but leaves the delay test passing.
  TAnalysisRangeControls longer = whole;
  longer.LengthSec = 1;
  w = CheckAnalysisWindow(longer, rate, records, 0, false);
  EXPECT_TRUE(w.ExceedsData);
  EXPECT_FALSE(w.DelayTooShort);

  // A 9 s delay at 4 records per second starts at record 36, below the 40 passed as the least
  // first record, so the delay is reported too short.
  TAnalysisRangeControls early;
  early.DelaySec = 9;
  early.LengthMin = 10;
  w = CheckAnalysisWindow(early, rate, records, 40, false);
  EXPECT_EQ(w.FirstRecord, 36);
  EXPECT_TRUE(w.DelayTooShort);
  EXPECT_FALSE(w.ExceedsData);
  // While the summary window runs the group, the entry test is not made.
  EXPECT_TRUE(CheckAnalysisWindow(early, rate, records, 40, true).Fits());

  // Day counts up to the controls' limit do not overflow.
  TAnalysisRangeControls huge;
  huge.DelayDay = 32767;
  huge.LengthDay = 32767;
  w = CheckAnalysisWindow(huge, rate, records, 0, false);
  EXPECT_EQ(w.FirstRecord, int64_t(32767) * 86400 * 4);
  EXPECT_TRUE(w.ExceedsData);
}

}  // namespace
