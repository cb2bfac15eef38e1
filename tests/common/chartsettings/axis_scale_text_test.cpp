#include "common/NumberText.h"
#include "common/chartsettings/AxisScaleText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct TRoundTripCase {
  TAxisScale scale;
  TAxisScaleText text;
};

// The edits show the shortest text that reads back to the same number, so
// loading and applying without an edit changes nothing.
const TRoundTripCase roundTrips[] = {
    {{-5, 105, 20, 4}, {"-5", "105", "20", "4"}},
    {{0, 25, 1, 0}, {"0", "25", "1", "0"}},
    {{-0.25, 1.05, 0.1, -3}, {"-0.25", "1.05", "0.1", "-3"}},
    {{1.0 / 3, 2.0 / 3, 0, 12}, {"0.3333333333333333", "0.6666666666666666", "0", "12"}},
    {{-1e-7, 1e20, 5e-324, 2147483647}, {"-1e-07", "1e+20", "5e-324", "2147483647"}},
};

TEST(AxisScaleText, ShowsTheShortestTextThatReadsBackToTheSameScale) {
  for (const TRoundTripCase& c : roundTrips) {
    SCOPED_TRACE(c.text.Minimum + " .. " + c.text.Maximum);
    const TAxisScaleText shown = FormatAxisScale(c.scale);
    EXPECT_EQ(shown, c.text);
    EXPECT_EQ(ParseAxisScale(shown), c.scale);
  }
}

struct TRefusalCase {
  TAxisScaleText text;
  std::string message;
};

const TRefusalCase conversionErrors[] = {
    {{"abc", "10", "1", "4"}, "'abc' is not a valid floating point value"},
    {{"0", "1,5", "1", "4"}, "'1,5' is not a valid floating point value"},
    {{"0", "10", "", "4"}, "'' is not a valid floating point value"},
    {{"0", "inf", "1", "4"}, "'inf' is not a valid floating point value"},
    {{"nan", "10", "1", "4"}, "'nan' is not a valid floating point value"},
    {{"0", "1e999", "1", "4"}, "'1e999' is not a valid floating point value"},
    {{"0", "10", "1", "4.5"}, "'4.5' is not a valid integer value"},
    {{"0", "10", "1", "99999999999"}, "'99999999999' is not a valid integer value"},
    // A wrong number is reported before a wrong range.
    {{"20", "10", "x", "4"}, "'x' is not a valid floating point value"},
};

const TRefusalCase rangeErrors[] = {
    {{"10", "0", "1", "4"}, "Axis Minimum Value must be <= Maximum"},
    {{"0.5", "-0.5", "-1", "4"}, "Axis Minimum Value must be <= Maximum"},
    {{"0", "10", "-1", "4"}, "Axis increment must be >= 0"},
};

template <class TError, size_t N>
void ExpectRefused(const TRefusalCase (&cases)[N]) {
  for (const TRefusalCase& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      ParseAxisScale(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const TError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(AxisScaleText, RefusesTextsThatAreNotNumbersWithTheConversionError) {
  ExpectRefused<EConvertError>(conversionErrors);
}

TEST(AxisScaleText, RefusesARangeOrIncrementTheAxisWouldRefuseWithItsText) {
  ExpectRefused<EAxisScaleError>(rangeErrors);
}

TEST(AxisScaleText, AcceptsAnyConsistentPairWhateverTheAxisHeldBefore) {
  // Checked as a pair: a range wholly above the old one is fine in one step,
  // and so is a range of one value with no increment.
  EXPECT_EQ(ParseAxisScale({"200", "300", "50", "4"}), (TAxisScale{200, 300, 50, 4}));
  EXPECT_EQ(ParseAxisScale({" 7", "7", "0", " -2"}), (TAxisScale{7, 7, 0, -2}));
}

}  // namespace
