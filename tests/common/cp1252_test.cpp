#include "common/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, ConvertsEveryRangeToUtf8) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"Mouse 12", "Mouse 12"},
      {"K\xE4" "fig", "K\xC3\xA4" "fig"},       // Latin-1 range
      {"\x80 \x99", "\xE2\x82\xAC \xE2\x84\xA2"},  // euro and trade mark signs
      {"\x81", "\xEF\xBF\xBD"},                    // undefined byte stays visible
      {"\xFF", "\xC3\xBF"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.in), c.out) << c.in;
}
