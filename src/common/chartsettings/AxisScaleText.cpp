/*
 * Converts an axis scale to the dialog's edit texts and back. Parsing reads all four texts through
 * NumberText before it checks the range and the increment.
 */
#include "common/chartsettings/AxisScaleText.h"

#include "common/NumberText.h"

#include <charconv>

std::string ShortestNumberText(double value) {
  char buffer[32];
  // to_chars without a format gives the shortest text that reads back to the same value; for
  // example, 0.1 gives "0.1".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

TAxisScaleText FormatAxisScale(const TAxisScale& scale) {
  return {ShortestNumberText(scale.Minimum), ShortestNumberText(scale.Maximum),
          ShortestNumberText(scale.Increment), std::to_string(scale.TickLength)};
}

TAxisScale ParseAxisScale(const TAxisScaleText& text) {
  TAxisScale scale;
  scale.Minimum = TextToFloat(text.Minimum);
  scale.Maximum = TextToFloat(text.Maximum);
  scale.Increment = TextToFloat(text.Increment);
  scale.TickLength = TextToInt(text.TickLength);
  // Equal bounds pass this check, and so does an increment of 0.
  if (!(scale.Minimum <= scale.Maximum))
    throw EAxisScaleError("Axis Minimum Value must be <= Maximum");
  if (!(scale.Increment >= 0)) throw EAxisScaleError("Axis increment must be >= 0");
  return scale;
}
