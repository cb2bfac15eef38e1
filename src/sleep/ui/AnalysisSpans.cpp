/*
 * Builds the sleep windows' typed day, hour, minute and second duration controls and reads their
 * four fields back as length parts, in that order.
 */
#include "sleep/ui/AnalysisSpans.h"

#include "platform/Controls.h"
#include "platform/DurationUpDown.h"
#include "platform/UpDown.h"

#include <string>

TDurationUpDown* NewTypedSpan(const char* prefix, std::array<int16_t, 4> maxima, const char* holds, int secondStep) {
  TDurationLook look;
  look.Prefix = prefix;
  look.Maxima = maxima;
  look.Holds = holds;
  look.Typed = true;
  // Only the seconds field can step by more than one.
  look.Steps = {1, 1, 1, secondStep};
  return NewControl<TDurationUpDown>((std::string(prefix) + "Span").c_str(), look);
}

TLengthParts SpanParts(const TDurationUpDown& span) {
  return {span.Day->Position(), span.Hour->Position(), span.Min->Position(), span.Sec->Position()};
}
