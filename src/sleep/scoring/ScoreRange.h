#pragma once

#include <string>
#include <vector>

#include "sleep/file/PiezoFileInfo.h"

// The score data window's analysis range: a delay and a length after the
// recording's start, entered as days, hours, minutes and seconds.

// The range checked against the recording: when the delay plus the length
// runs past the recording, a message and the length that remains after the
// delay (never below 0), which replaces the length entered.
struct TScoreRangeCheck {
  bool Exceeds = false;
  std::string Message;
  TLengthParts Length;
};
TScoreRangeCheck CheckScoreRange(int recordingSeconds, const TLengthParts& delay, const TLengthParts& length);

// The range in seconds and in 10-second epochs, and the messages that refuse
// it: an end not after the start, a delay that is not a whole number of
// epochs. Valid when there is no message.
struct TScoreRange {
  int DelaySeconds = 0, AnalysisSeconds = 0;
  int RangeStart = 0, RangeEnd = 0, RangeLength = 0;
  int EpochSeconds = 10;
  int StartEpoch = 0, EndEpoch = 0, EpochCount = 0;
  std::vector<std::string> Messages;
};
TScoreRange ScoreRangeOf(const TLengthParts& delay, const TLengthParts& length);
