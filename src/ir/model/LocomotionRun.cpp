/*
 * Applies the shared rules of window, metal top and blocks to one request. PlanLocomotionAnalysis
 * reads only the extent and request. RunLocomotionAnalysis builds the extent from the subject and
 * changes the subject only once the plan fits.
 */
#include "ir/model/LocomotionRun.h"

#include "ir/model/SubjectData.h"

TLocomotionPlan PlanLocomotionAnalysis(const TRecordingExtent& r, const TLocomotionRequest& q) {
  TLocomotionPlan plan;
  plan.Options = q.Options;
  plan.MetalTop = q.MetalTop;
  const bool lightDark = q.Options.Mode == TAnalysisMode::LightDark;
  // Light-dark passes a delay of 0, and it passes true in the last argument just as a driven
  // request does.
  plan.Window = CheckAnalysisSpan(lightDark ? 0 : q.DelaySeconds, q.AnalysisSeconds, r.RecordRate, r.RecordCount,
                                  r.EntryRecord, q.Driven || lightDark);
  if (lightDark) {
    // The delay is kept for the tables' times, though the window ignores it.
    plan.Window.DelaySeconds = q.DelaySeconds;
    // Example: entry 120, 300 s at 10 per second gives [120, 3120). ExceedsData is set when 3120
    // passes RecordCount.
    plan.Window.FirstRecord = r.EntryRecord;
    plan.Window.EndRecord = r.EntryRecord + q.AnalysisSeconds * r.RecordRate;
    plan.Window.ExceedsData = plan.Window.EndRecord > r.RecordCount;
  }
  // A refused window leaves Blocks.Refusal at None, so Fits still fails through Window.
  if (!plan.Window.Fits()) return plan;
  // Indices 2 and 3 are top beams 3 and 4.
  if (q.MetalTop) plan.Options.TopBeams[2] = plan.Options.TopBeams[3] = 0;
  // The blocks are sized from the window's record span, including a light-dark window.
  plan.Options.Blocks = PlanTimeBlocks(q.BlockHours, q.BlockMinutes, q.BlockSeconds, q.AnalysisSeconds,
                                       plan.Window.EndRecord - plan.Window.FirstRecord, r.RecordRate);
  return plan;
}

TLocomotionPlan RunLocomotionAnalysis(TSubjectData& s, const TLocomotionRequest& q, int32_t entryRecord) {
  // The extent braces run in this order: record count, header rate, entry record.
  TLocomotionPlan plan = PlanLocomotionAnalysis({s.RecordCount, s.Header.RecordRate, entryRecord}, q);
  if (!plan.Fits()) return plan;
  s.CageTop = plan.MetalTop ? 1 : 0;
  s.SetAnalysisWindow(plan.Window.FirstRecord, plan.Window.EndRecord);
  plan.Zones = AnalyzeLocomotion(s, plan.Options);
  return plan;
}
