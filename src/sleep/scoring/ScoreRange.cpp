/*
 * Converts an analysis range's delay and length parts to seconds, checks that the range ends
 * within the recording, and derives its 10-second epoch bounds and the messages that refuse it.
 */
#include "sleep/scoring/ScoreRange.h"

#include "sleep/scoring/AnalysisRange.h"

#include <algorithm>

TScoreRangeCheck CheckScoreRange(int recordingSeconds, const TLengthParts& delay, const TLengthParts& length) {
  const int64_t delaySeconds = SecondsOf(delay);
  TScoreRangeCheck check;
  check.Length = length;
  if (delaySeconds + SecondsOf(length) <= recordingSeconds) return check;
  check.Exceeds = true;
  check.Message = "Analysis range is exceeding recording period";
  // E.g. a 3600 s recording with delay 3000 and length 1200 ends at 4200, so the length becomes
  // 600 s; a delay past the end gives 0.
  check.Length = SplitLength(int(std::max<int64_t>(0, recordingSeconds - delaySeconds)));
  return check;
}

TScoreRange ScoreRangeOf(const TLengthParts& delay, const TLengthParts& length) {
  TScoreRange range;
  range.AnalysisSeconds = int(SecondsOf(length));
  range.DelaySeconds = int(SecondsOf(delay));
  range.RangeStart = range.DelaySeconds;
  range.RangeEnd = range.RangeStart + range.AnalysisSeconds;
  range.RangeLength = range.RangeEnd - range.RangeStart;
  // Epoch bounds are integer divisions: delay 25 and length 100 give epochs 2 to 12, and that
  // delay also draws the multiple-of-10 message.
  range.StartEpoch = range.RangeStart / range.EpochSeconds;
  range.EndEpoch = range.RangeEnd / range.EpochSeconds;
  range.EpochCount = range.EndEpoch - range.StartEpoch;
  if (range.RangeEnd <= range.RangeStart) range.Messages.push_back("Start point must be earlier than End point");
  if (range.DelaySeconds % range.EpochSeconds != 0)
    range.Messages.push_back("Differences between Recording and Analysis start times must be multiples of 10 seconds.");
  return range;
}
