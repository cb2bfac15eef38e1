#include "common/Duration.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Elapsed hours run on past a day, as the group ranges count them, so that
// blocks a day apart read apart.
TEST(Duration, ElapsedTextsCountHoursPastADay) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "00:00"},
      {23 * 3600 + 59 * 60 + 59, "23:59"},
      {24 * 3600, "24:00"},  // block 25 of 1-hour blocks
      {96 * 3600, "96:00"},
      {int64_t(7) * 86400 - 60, "167:59"},  // the last 1-minute block of a week
      {int64_t(30) * 86400 + 3600 + 120, "721:02"},
  };
  for (const auto& c : cases) EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
  EXPECT_EQ(ElapsedSpanText(1200, 1800), "00:20-00:30");
  EXPECT_EQ(ElapsedSpanText(23 * 3600, 24 * 3600), "23:00-24:00");
}

}  // namespace
