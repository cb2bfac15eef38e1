/*
 * Exercises the locomotion planner on a fixed ten-minute extent, then a full run on a written
 * recording. PlanLocomotionAnalysis turns a request's delay and length into a record window, flags
 * a window that starts too early or runs past the data, masks top beams for a metal top and plans
 * blocks. RunLocomotionAnalysis applies an accepted plan to a TSubjectData and, as the last test
 * checks, keeps its window and blocks when the plan does not fit.
 */
#include <gtest/gtest.h>

#include <array>

#include "fixtures/SyntheticSessions.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRLoader.h"
#include "ir/model/LocomotionRun.h"
#include "ir/model/SubjectData.h"

namespace {

// A recording of 10 minutes at 4 records per second whose animal first moves
// at record 37.
constexpr TRecordingExtent kTenMinutes{2400, 4, 37};

TLocomotionRequest Request(TAnalysisMode mode, int64_t delaySeconds, int64_t analysisSeconds) {
  TLocomotionRequest q;
  q.Options.Mode = mode;
  q.BlockMinutes = 1;
  q.DelaySeconds = delaySeconds;
  q.AnalysisSeconds = analysisSeconds;
  return q;
}

TEST(LocomotionRunTest, TheWindowStartsAtTheDelayOrAtTheFirstMove) {
  const struct {
    const char* what;
    TAnalysisMode mode;
    int64_t delay, length;
    bool driven;
    int64_t first, end;
    bool tooShort, exceeds;
  } cases[] = {
      {"from the delay", TAnalysisMode::Locomotion, 90, 300, false, 360, 1560, false, false},
      {"social from the start, driven", TAnalysisMode::Social, 0, 60, true, 0, 240, false, false},
      {"before the first move", TAnalysisMode::Locomotion, 9, 60, false, 36, 276, true, false},
      {"past the records", TAnalysisMode::Locomotion, 90, 600, false, 360, 2760, false, true},
      {"exactly the records", TAnalysisMode::Locomotion, 0, 600, true, 0, 2400, false, false},
      // A light-dark test starts at the first move whatever the delay says.
      {"light-dark ignores the delay", TAnalysisMode::LightDark, 540, 300, false, 37, 1237, false, false},
      {"light-dark past the records", TAnalysisMode::LightDark, 90, 600, true, 37, 2437, false, true},
  };
  // At 4 records per second, a 90-s delay starts at record 360 and 300 s end at 1560. A 9-s delay
  // gives record 36, before the first move at 37, so it is too short; the driven cases starting at
  // 0 are not flagged.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TLocomotionRequest q = Request(c.mode, c.delay, c.length);
    q.Driven = c.driven;
    const TLocomotionPlan plan = PlanLocomotionAnalysis(kTenMinutes, q);
    EXPECT_EQ(plan.Window.FirstRecord, c.first);
    EXPECT_EQ(plan.Window.EndRecord, c.end);
    EXPECT_EQ(plan.Window.DelaySeconds, c.delay);
    EXPECT_EQ(plan.Window.DelayTooShort, c.tooShort);
    EXPECT_EQ(plan.Window.ExceedsData, c.exceeds);
    EXPECT_EQ(plan.Fits(), !c.tooShort && !c.exceeds);
  }
}

// Without a metal top the choice passes through; with one, entries 2 and 3 are cleared and the
// rest kept.
TEST(LocomotionRunTest, AMetalTopHidesBeamsThreeAndFourOfTheChoice) {
  TLocomotionRequest q = Request(TAnalysisMode::Locomotion, 10, 590);
  q.Options.TopBeams = {1, 1, 1, 1, 0, 1, 1, 1};
  EXPECT_EQ(PlanLocomotionAnalysis(kTenMinutes, q).Options.TopBeams, q.Options.TopBeams);
  q.MetalTop = true;
  const TLocomotionPlan plan = PlanLocomotionAnalysis(kTenMinutes, q);
  EXPECT_TRUE(plan.MetalTop);
  EXPECT_EQ(plan.Options.TopBeams, (std::array<uint8_t, 8>{1, 1, 0, 0, 0, 1, 1, 1}));
}

// Asking 900 s from a 10-s delay ends at record 40 + 3600 = 3640, past 2400, so the window does
// not fit, no blocks are planned and no refusal is given.
TEST(LocomotionRunTest, BlocksArePlannedOnlyForAWindowThatFits) {
  TLocomotionRequest q = Request(TAnalysisMode::Locomotion, 10, 300);
  EXPECT_EQ(PlanLocomotionAnalysis(kTenMinutes, q).Options.Blocks.Count, 5);
  q.BlockMinutes = 0;
  EXPECT_EQ(PlanLocomotionAnalysis(kTenMinutes, q).Options.Blocks.Refusal, TBlockRefusal::ZeroLength);
  EXPECT_FALSE(PlanLocomotionAnalysis(kTenMinutes, q).Fits());
  q.AnalysisSeconds = 900;
  EXPECT_EQ(PlanLocomotionAnalysis(kTenMinutes, q).Options.Blocks.Refusal, TBlockRefusal::None);
}

// A refused plan leaves the loaded recording and its results alone; an
// accepted one runs with the metal top and the planned window.
TEST(LocomotionRunTest, RunningAPlanOnARecording) {
  TIrTestFolder folder;
  TSession session = MakeSession({TSessionKind::OpenField, 600, 41, false, false});
  session.Ira.Flags = 2;
  session.Ira.Write(folder.Path("metal.ira"));
  TSubjectData s;
  ASSERT_TRUE(OpenIRRecording(s, folder.Path("metal.ira"), kMouseBeamGeometry).Ok());
  TLocomotionRequest q = Request(TAnalysisMode::Locomotion, 60, 300);
  q.MetalTop = s.Header.MetalTop();
  const TLocomotionPlan plan = RunLocomotionAnalysis(s, q, s.FindEntryRecord());
  ASSERT_TRUE(plan.Fits());
  EXPECT_EQ(s.CageTop, 1);
  // A 60-s delay at 4 records per second is record 240; 300 s more end at 1440, five one-minute
  // blocks.
  EXPECT_EQ(s.WindowFirst, 240);
  EXPECT_EQ(s.WindowLast, 1440);
  EXPECT_EQ(s.BlockCount, 5);
  EXPECT_EQ(plan.Zones, (TZoneGridSize{3, 3}));
  const std::vector<TBlockData> before = s.Blocks;

  // A 400-s delay starts at record 1600 and would end at 2800, past the 2400 records, so the plan
  // is refused.
  q.DelaySeconds = 400;
  EXPECT_FALSE(RunLocomotionAnalysis(s, q, s.FindEntryRecord()).Fits());
  EXPECT_EQ(s.WindowFirst, 240);
  ASSERT_EQ(s.Blocks.size(), before.size());
  for (size_t b = 0; b < before.size(); ++b) EXPECT_EQ(s.Blocks[b].ActiveRecords, before[b].ActiveRecords) << b;
}

}  // namespace
