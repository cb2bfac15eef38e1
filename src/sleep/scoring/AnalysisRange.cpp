/*
 * Turns the recording's start time and the delay and length the user entered into the
 * analysis-range fields of a TScores, both as seconds and as day, hour, minute and second parts.
 */
#include "sleep/scoring/AnalysisRange.h"

#include "common/DayDateTime.h"
#include "common/Duration.h"

int64_t SecondsOf(const TLengthParts& span) {
  return DurationSeconds(span.Days, span.Hours, span.Minutes, span.Seconds);
}

bool SetAnalysisRange(TScores& scores, int dataSeconds, const TPiezoHeader& header, const TLengthParts& delay,
                      const TLengthParts& length) {
  scores.DataSeconds = dataSeconds;
  int startSecond = 0;
  // When the start is no time of day, its parts read 0 and RecStartClock keeps startSecond's 0
  // unless SecondsOfDayOf set it.
  const bool validStart = SecondsOfDayOf(header.Hour, header.Minute, header.Second, startSecond);
  scores.RecStartDay = 0;
  scores.RecStartHour = validStart ? header.Hour : 0;
  scores.RecStartMin = validStart ? header.Minute : 0;
  scores.RecStartSec = validStart ? header.Second : 0;
  scores.RecStartClock = startSecond;

  scores.DelayDay = delay.Days;
  scores.DelayHour = delay.Hours;
  scores.DelayMin = delay.Minutes;
  scores.DelaySec = delay.Seconds;
  scores.DelaySeconds = int(SecondsOf(delay));
  scores.AnalysisDay = length.Days;
  scores.AnalysisHour = length.Hours;
  scores.AnalysisMin = length.Minutes;
  scores.AnalysisSec = length.Seconds;
  scores.AnalysisSeconds = int(SecondsOf(length));
  scores.AnalysisEnd = scores.DelaySeconds + scores.AnalysisSeconds;

  // This may pass midnight: a start at 22:30:00 (81000 s) plus a 1 h 30 min delay gives 86400 s,
  // hence the day part.
  scores.StartClock = scores.RecStartClock + scores.DelaySeconds;
  const TLengthParts clock = SplitLength(scores.StartClock);
  scores.StartClockDay = clock.Days;
  scores.StartClockHour = clock.Hours;
  scores.StartClockMin = clock.Minutes;
  scores.StartClockSec = clock.Seconds;
  // A delay of 3600 s and a length of 82800 s end at 86400, which fits 86400 s of data but not
  // 86399.
  return scores.AnalysisEnd <= scores.DataSeconds;
}
