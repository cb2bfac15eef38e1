#pragma once

#include <vector>

#include "sleep/file/PFile.h"

// The expanded view: the previous, current and next epoch side by side, each
// a third of the width. The signal is thinned to one entry per pixel column
// (its first, last, smallest and largest sample), so drawing it costs the
// same at any sample rate. Epochs before the recording's start or after its
// end leave their third empty.
struct TTraceColumn {
  int X = 0;
  float First = 0, Last = 0, Min = 0, Max = 0;
  bool operator==(const TTraceColumn&) const = default;
};

std::vector<TTraceColumn> ExpandedTrace(const std::vector<float>& samples, int samplesPerEpoch, int epochCount,
                                        int currentEpoch, int width);
// The same of the signal the recording shows, deriving only the samples the
// trace reads.
std::vector<TTraceColumn> ExpandedTrace(const TPFile& file, int samplesPerEpoch, int epochCount, int currentEpoch,
                                        int width);

// The numbers of the three epochs within their hour, as the labels above the
// thirds show them: the current epoch's 1-based number is the middle one.
struct TTraceLabels {
  int Previous = 0, Current = 0, Next = 0;
};
TTraceLabels ExpandedTraceLabels(int currentEpoch, int epochSeconds);
