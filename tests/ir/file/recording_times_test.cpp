#include <gtest/gtest.h>

#include "ir/file/RecordingTimes.h"

namespace {

TEST(RecordingTimes, StartAndEndOfRecording) {
  IRFileHeader h;
  h.Year = 2024, h.Month = 2, h.Day = 28, h.Hour = 22, h.Minute = 30, h.Second = 15;
  // 1 day 3:45:50 later: over midnight and into the leap day's next day.
  const TRecordingTimes t = ComputeRecordingTimes(h, 86400 + 3 * 3600 + 45 * 60 + 50);
  EXPECT_EQ(FormatDate(t.StartDate), "2024-02-28");
  EXPECT_EQ(FormatClock(t.StartTime), "22:30:15");
  EXPECT_EQ(FormatDate(t.EndDate), "2024-03-01");
  EXPECT_EQ(FormatClock(t.EndTime), "02:16:05");
  EXPECT_EQ(FormatRecordingLength(t.Length), " 1 Day: 3:45:50");
  EXPECT_EQ(t.StartSecondOfDay, 22 * 3600 + 30 * 60 + 15);

  // The low 16 bits of each start value are the date.
  h.Year = 0x7E80000 | 2026;
  EXPECT_TRUE(ValidRecordingStart(h));
  h.Year = 2023, h.Month = 2, h.Day = 29;
  EXPECT_FALSE(ValidRecordingStart(h));
  h.Day = 28, h.Minute = 60;
  EXPECT_FALSE(ValidRecordingStart(h));
}

}  // namespace
