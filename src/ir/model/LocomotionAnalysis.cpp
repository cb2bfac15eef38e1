/*
 * Turns a requested block length into a count of time blocks that covers an analysis, and runs one
 * locomotion analysis of a subject. PlanTimeBlocks' accepted plan becomes the options' Blocks,
 * which AnalyzeLocomotion then applies. AnalyzeLocomotion copies the options onto the subject
 * before the pass, in a fixed order.
 */
#include "ir/model/LocomotionAnalysis.h"

#include <algorithm>

#include "ir/model/SubjectData.h"

namespace {

// Rounds up for a non-negative a and positive b: 7 / 3 gives 2 + 1 = 3.
int64_t CeilDiv(int64_t a, int64_t b) { return a / b + (a % b != 0 ? 1 : 0); }

}  // namespace

TBlockPlan PlanTimeBlocks(int32_t hours, int32_t minutes, int32_t seconds, int64_t analysisSeconds,
                          int64_t windowRecords, int32_t rate) {
  TBlockPlan plan;
  const int64_t length = int64_t(hours) * 3600 + int64_t(minutes) * 60 + seconds;
  if (length <= 0) {
    plan.Refusal = TBlockRefusal::ZeroLength;
    return plan;
  }
  // Example: 3600 s in 600 s blocks gives 6. A window of 36,300 records at 10 per second then
  // needs ceil(36300 / 6000) = 7, so 7 blocks.
  int64_t count = CeilDiv(std::max<int64_t>(analysisSeconds, 0), length);
  // A rate of 0 skips the window count, since length * rate would be a zero divisor.
  if (rate > 0) count = std::max(count, CeilDiv(std::max<int64_t>(windowRecords, 0), length * rate));
  if (count > kMaxTimeBlocks) {
    plan.Refusal = TBlockRefusal::TooManyBlocks;
    return plan;
  }
  plan.Length = int32_t(length);
  plan.Count = int32_t(count);
  return plan;
}

TZoneGridSize AnalyzeLocomotion(TSubjectData& s, const TLocomotionOptions& o) {
  s.UseX = 1;
  s.UseY = 1;
  s.TopSensor.Enabled = o.TopBeams;
  s.SetSpeedThreshold(o.SpeedThreshold);
  s.SmoothHalfWindow = o.SmoothHalfWindow;
  s.BlockLength = o.Blocks.Length;
  s.UpdatePositions();
  const TZoneGridSize zones = BuildZoneLayout(s, o.Species, o.Mode, o.ZoneGrid.Cols, o.ZoneGrid.Rows);
  // Runs after the zone layout because SetBlockCount sizes the blocks of whichever zones exist at
  // that moment.
  s.SetBlockCount(o.Blocks.Count);
  s.SetBlockLength(o.Blocks.Length);
  // The rate comes from the file header, not from the subject's own RecordRate field.
  s.SetRecordRate(s.Header.RecordRate);
  s.AnalyzeRecords();
  return zones;
}
