/*
 * Turns a phase line drawn on the actogram into a free-running shift, and lays that shift out in a
 * two-column text table. The table also lists the activity count of each day.
 */
#include "ir/circadian/PhaseShift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "common/NumberText.h"

namespace {

constexpr float kMinutesPerDay = 1440.0f;

TPhaseShift ShiftOf(const TPhaseLine& line) {
  TPhaseShift s;
  s.StartDay = line.Day1;
  s.EndDay = line.Day2;
  // The ends are in hours. For X1 2, X2 3, Day1 1 and Day2 5, the shift is 60 min and the span is
  // 4 + 60/1440, about 4.042 days.
  s.TotalShift = (line.X2 - line.X1) * 60.0f;
  s.FreeRunDays = float(line.Day2 - line.Day1) + s.TotalShift / kMinutesPerDay;
  return s;
}

std::string HoursMinutesSeconds(int32_t seconds) {
  // Each part has its sign taken off, because the caller wraps a negative value in a minus sign.
  return FormatC("%2d hour %2d min %2d Sec", std::abs(seconds / 3600), std::abs((seconds / 60) % 60),
                 std::abs(seconds % 60));
}

}  // namespace

bool ComputePhaseShift(const TPhaseLine& line, TPhaseShift& result) {
  TPhaseShift s = ShiftOf(line);
  // Swapping the ends negates both the shift and the span, so a backward line gets a positive
  // span.
  if (s.FreeRunDays < 0.0f) s = ShiftOf({line.X2, line.X1, line.Day2, line.Day1});
  // A span under one minute of a day is refused, which also keeps ShiftPerDay's divisor away from
  // zero.
  if (s.FreeRunDays < 1.0f / kMinutesPerDay) return false;
  s.ShiftPerDay = s.TotalShift / s.FreeRunDays;
  result = s;
  return true;
}

TTextTable CircadianResults(const TPhaseShift& shift, bool constantDark, const TCircadianData& data) {
  // Clamping to the day list keeps the loop below inside DataBlocks.
  const int32_t days = std::clamp<int32_t>(data.Days, 0, int32_t(data.DataBlocks.size()));
  TTextTable t(2, days + 13);
  // Seconds of shift per day, truncated toward zero, and the period they give.
  const int32_t s = int32_t(shift.TotalShift / shift.FreeRunDays * 60.0f);
  // The period is a day plus the daily shift: s of -600 gives 85800, shown as 23 hour 50 min 0
  // Sec.
  const int32_t p = s + kSecondsPerDay;
  const std::pair<const char*, std::string> rows[] = {
      {"Free Run", constantDark ? "Constant Dark" : "Constant Light"},
      {"Start Day", std::to_string(shift.StartDay)},
      {"End Day", std::to_string(shift.EndDay)},
      {"Free Run Days", FormatC("%8.2f", double(shift.FreeRunDays))},
      {"Total Shift (min)", FormatC("%8.2f", double(shift.TotalShift))},
      {"Phase shift (min)/day", FormatC("%8.2f", double(shift.TotalShift / shift.FreeRunDays))},
      {"Circadian period (h)", FormatC("%8.3f", double((kMinutesPerDay + shift.ShiftPerDay) / 60.0f))},
      {"Phase shift/day", s < 0 ? "-(" + HoursMinutesSeconds(s) + ")" : HoursMinutesSeconds(s)},
      {"Circadian period", FormatC("%2d hour %2d min %2d Sec", p / 3600, (p / 60) % 60, p % 60)},
  };
  int row = 0;
  for (const auto& [label, value] : rows) {
    t.SetCell(0, row, label);
    t.SetCell(1, row++, value);
  }
  // Row 9 stays empty between the results and the per-day block.
  t.SetCell(0, 10, "Days");
  t.SetCell(1, 10, "Activity Counts");
  for (int32_t d = 0; d < days; ++d) {
    t.SetCell(0, 11 + d, FormatC("Day%2d: ", d + 1));
    t.SetCell(1, 11 + d, std::to_string(data.DataBlocks[size_t(d)].ActivityCount));
  }
  t.SetCell(0, 11 + days, FormatC("Note on Day1 & Day%2d", days));
  t.SetCell(1, 11 + days, "May less than 24 hrs");
  return t;
}
