/*
 * Tests FormatC against printf output in the C locale. It also tests TryTextToFloat, TextToFloat
 * and TextToInt: what they accept, that they leave the target untouched on failure, and the
 * EConvertError texts they throw.
 */
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <vector>
#include <string>

namespace {

TEST(NumberText, FormatsLikePrintfInTheCLocale) {
  EXPECT_EQ(FormatC("%7.2f", 12.344), "  12.34");
  EXPECT_EQ(FormatC("%5.1f", -3.26), " -3.3");
  EXPECT_EQ(FormatC("%d", 42), "42");
  EXPECT_EQ(FormatC("%02d:%02d--%02d:%02d", 1, 5, 23, 0), "01:05--23:00");
  EXPECT_EQ(FormatC("%s", ""), "");
  // A width of 300 must give all 300 characters, so long output is not cut short.
  EXPECT_EQ(FormatC("%300d", 1).size(), 300u);
}

// The tables' "%W.Pf" formats take a faster road than printf; it must give
// printf's text for every value, ties and extremes included.
TEST(NumberText, FixedFormatsMatchPrintf) {
  // snprintf reads the current locale, so the scope is held while both the expected and the actual
  // text are produced.
  const TCLocaleScope cLocale;
  const char* formats[] = {"%7.2f", "%7.1f", "%6.2f", "%5.2f", "%5.1f", "%10.3f", "%.2f", "%0.0f", "%07.2f", "%2.5f"};
  // 0.125 and 0.375 are exact binary ties at two decimals, while 2.675 and 1.005 are stored
  // slightly off their text, so they test rounding of the stored value.
  std::vector<double> values = {0.0, -0.0, 0.125, 0.375, 2.675, 1.005, -0.001, -0.05, 0.05, 99.995,
                                1e20, -1e-300, 1e300, 12345678.9, std::numeric_limits<double>::infinity()};
  // These are multiples of 1/64 from -700 to about 862, all exact in binary; for example, i = 1
  // gives 7919 / 64 - 700 = -576.265625.
  for (int i = 0; i < 2000; ++i) values.push_back((i * 7919 % 100003) / 64.0 - 700.0);
  for (const char* format : formats) {
    for (double value : values) {
      char expected[512];
      std::snprintf(expected, sizeof expected, format, value);
      ASSERT_EQ(FormatC(format, value), expected) << format << " " << value;
    }
  }
}

struct FloatCase {
  const char* text;
  bool valid;
  double value;
};

TEST(NumberText, ReadsDecimalNumbersWithLeadingBlanksOnly) {
  // Only leading blanks are accepted; a trailing blank, a comma, a second point, nan, inf, hex and
  // an overflowing exponent all fail.
  const FloatCase cases[] = {
      {"  12.34", true, 12.34}, {"-0.50", true, -0.5},   {"+7", true, 7},      {"7.", true, 7},
      {".5", true, 0.5},        {"1e3", true, 1000},     {"-2.5E-2", true, -0.025},
      {"", false, 0},           {"   ", false, 0},       {"12,34", false, 0},  {"12.34 ", false, 0},
      {"1.2.3", false, 0},      {"-", false, 0},         {".", false, 0},      {"1e", false, 0},
      {"nan", false, 0},        {"inf", false, 0},       {"0x10", false, 0},   {"1e999", false, 0},
      {"No data", false, 0},    {"14:05:00", false, 0},  {"00:00--01:00", false, 0},
  };
  for (const FloatCase& c : cases) {
    SCOPED_TRACE(c.text);
    // -99 is a marker that a failed read must leave unchanged.
    double value = -99;
    EXPECT_EQ(TryTextToFloat(c.text, value), c.valid);
    if (c.valid) {
      EXPECT_DOUBLE_EQ(value, c.value);
      EXPECT_DOUBLE_EQ(TextToFloat(c.text), c.value);
    } else {
      EXPECT_EQ(value, -99);
    }
  }
}

TEST(NumberText, ConversionErrorsCarryTheClassLibrarysTexts) {
  try {
    TextToFloat("12,5");
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'12,5' is not a valid floating point value");
  }
  try {
    TextToInt("");
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_STREQ(error.what(), "'' is not a valid integer value");
  }
}

TEST(NumberText, ReadsIntegersStrictly) {
  EXPECT_EQ(TextToInt("300"), 300);
  EXPECT_EQ(TextToInt("  -12"), -12);
  EXPECT_EQ(TextToInt("+5"), 5);
  EXPECT_EQ(TextToInt("2147483647"), std::numeric_limits<int>::max());
  EXPECT_EQ(TextToInt("-2147483648"), std::numeric_limits<int>::min());
  // 2147483648 and -2147483649 are each one past an int limit.
  for (const char* bad : {"", " ", "-", "3.0", "12 ", "1e3", "0x1A", "2147483648", "-2147483649",
                          "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(TextToInt(bad), EConvertError);
  }
}

}  // namespace
