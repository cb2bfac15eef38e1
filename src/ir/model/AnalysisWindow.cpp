/*
 * Turns an analysis delay and length into a record range and flags two ways it can fail to fit the
 * recording: it starts before the entry record, or it ends past the last record.
 * CheckAnalysisWindow adds up the controls' day, hour, minute and second fields and passes the
 * result to CheckAnalysisSpan.
 */
#include "ir/model/AnalysisWindow.h"

#include "common/Duration.h"

TAnalysisWindowCheck CheckAnalysisWindow(const TAnalysisRangeControls& c, int32_t recordRate,
                                         int32_t recordCount, int32_t entryRecord, bool summaryWindowActive) {
  return CheckAnalysisSpan(DurationSeconds(c.DelayDay, c.DelayHour, c.DelayMin, c.DelaySec),
                           DurationSeconds(c.LengthDay, c.LengthHour, c.LengthMin, c.LengthSec), recordRate,
                           recordCount, entryRecord, summaryWindowActive);
}

TAnalysisWindowCheck CheckAnalysisSpan(int64_t delaySeconds, int64_t analysisSeconds, int32_t recordRate,
                                       int32_t recordCount, int32_t entryRecord, bool summaryWindowActive) {
  TAnalysisWindowCheck w;
  w.DelaySeconds = delaySeconds;
  w.AnalysisSeconds = analysisSeconds;
  // Example: a delay of 10 s at rate 4 gives FirstRecord 40, and a length of 60 s gives EndRecord
  // 280. EndRecord is one past the last record, so 280 records fit exactly.
  w.FirstRecord = w.DelaySeconds * recordRate;
  w.EndRecord = w.AnalysisSeconds * recordRate + w.FirstRecord;
  w.DelayTooShort = w.FirstRecord < entryRecord && !summaryWindowActive;
  w.ExceedsData = w.EndRecord > recordCount;
  return w;
}
