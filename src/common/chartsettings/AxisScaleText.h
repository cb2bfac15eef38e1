#pragma once

#include "common/chartsettings/ChartLook.h"

#include <stdexcept>
#include <string>

// An axis range or increment the chart would refuse; its text is the chart's own.
class EAxisScaleError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The scale as the dialog's edits show it: minimum, maximum and increment as
// the shortest text that reads back to the same number, the tick length as a
// decimal integer.
struct TAxisScaleText {
  std::string Minimum;
  std::string Maximum;
  std::string Increment;
  std::string TickLength;
  bool operator==(const TAxisScaleText&) const = default;
};

TAxisScaleText FormatAxisScale(const TAxisScale& scale);

// Reads every edit before anything is applied, so that a refused edit changes
// nothing: a text that is not a number throws EConvertError with the class
// library's text; a minimum above the maximum or a negative increment throws
// EAxisScaleError with the chart's text. The range is checked as a pair, so a
// range wholly above the axis's present one is accepted in one step.
TAxisScale ParseAxisScale(const TAxisScaleText& text);

// The shortest decimal text that reads back to exactly the same number.
std::string ShortestNumberText(double value);
