#pragma once

#include "common/LengthParts.h"
#include "sleep/file/PiezoHeader.h"
#include "sleep/scoring/Scores.h"

// Seconds of a span entered as days, hours, minutes and seconds.
int64_t SecondsOf(const TLengthParts& span);

// Fills the analysis-range fields of scores from the recording length, the
// recording's start time of day and the delay and length the user entered.
// The analysis start clock is the recording start plus the delay; a header
// whose start words name no time of day counts as starting at midnight.
// Returns false when the delay plus the length runs past the data; nothing is
// cut short, the summary then simply ends with the data.
bool SetAnalysisRange(TScores& scores, int dataSeconds, const TPiezoHeader& header, const TLengthParts& delay,
                      const TLengthParts& length);
