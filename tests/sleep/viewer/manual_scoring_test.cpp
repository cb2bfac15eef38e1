#include "sleep/scoring/Scores.h"
#include "sleep/viewer/ManualScoring.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ScoringKey;

// One key pressed at an epoch of a recording. Every state starts unscored but
// the one before the current epoch, which is sleep, so a fill shows what it
// copied.
struct TKeyCase {
  std::string Name;
  int Key;
  int Epoch;
  int EpochCount;
  int ExpectedEpoch;
  int FirstChanged = 0, ChangedCount = 0;
  int8_t Written = 0;
  bool NewPage = false, Save = false, Finished = false;
};

void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }

class ScoringKeyTest : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(ScoringKeyTest, MovesScoresAndAsksForWhatTheWindowDoes) {
  const TKeyCase& c = GetParam();
  std::vector<int8_t> states(size_t(c.EpochCount + kStatePadding), kUnscored);
  if (c.Epoch > 0) states[size_t(c.Epoch - 1)] = kSleep;
  std::vector<int8_t> expected = states;
  for (int i = c.FirstChanged; i < c.FirstChanged + c.ChangedCount; ++i) expected[size_t(i)] = c.Written;

  TScoringPosition position{c.Epoch, c.Epoch};
  const TKeyResult result = PressScoringKey(position, states, c.EpochCount, c.Key);

  EXPECT_FALSE(result.Ignored);
  EXPECT_EQ(position.Epoch, c.ExpectedEpoch);
  EXPECT_EQ(position.FurthestEpoch, std::max(c.Epoch, c.ExpectedEpoch));
  EXPECT_EQ(states, expected);
  EXPECT_EQ(result.ChangedCount, c.ChangedCount);
  if (c.ChangedCount > 0) {
    EXPECT_EQ(result.FirstChanged, c.FirstChanged);
  }
  EXPECT_EQ(result.NewPage, c.NewPage);
  EXPECT_EQ(result.Save, c.Save);
  EXPECT_EQ(result.Finished, c.Finished);
}

// Recordings: 300 epochs (pages 0 and 1 full, page 2 of 60 epochs), 240
// (exactly two pages), 125 (five epochs on page 1).
const TKeyCase kKeyCases[] = {
    // Scoring keys: the epoch's state, then the next epoch.
    {"WakeAtRecordingStart", Wake, 0, 300, 1, 0, 1, kWake},
    {"WakeMidPage", Wake, 60, 300, 61, 60, 1, kWake},
    {"NumpadWakeMidPage", NumpadWake, 61, 300, 62, 61, 1, kWake},
    {"WakeAtPageEndStartsTheNextPageAndSaves", Wake, 119, 300, 120, 119, 1, kWake, true, true},
    {"WakeOnTheLastEpochFinishes", Wake, 299, 300, 300, 299, 1, kWake, false, true, true},
    {"WakeOnTheLastEpochOfAFullPageFinishes", Wake, 239, 240, 240, 239, 1, kWake, true, true, true},
    {"SleepMidPage", Sleep, 7, 300, 8, 7, 1, kSleep},
    {"SleepAtPageEnd", Sleep, 119, 300, 120, 119, 1, kSleep, true, true},
    // Numpad 2 only scores: it never also goes back a page.
    {"NumpadSleepAtPageEndMovesOn", NumpadSleep, 119, 300, 120, 119, 1, kSleep, true, true},
    {"NumpadSleepAtPageStartScores", NumpadSleep, 120, 300, 121, 120, 1, kSleep},
    // Space: on without scoring.
    {"SpaceAtRecordingStart", Space, 0, 300, 1},
    {"SpaceAtPageEnd", Space, 119, 300, 120, 0, 0, 0, true, true},
    {"SpaceOnTheLastEpochFinishesUnscored", Space, 299, 300, 300, 0, 0, 0, false, true, true},
    // Left arrow and 'B'.
    {"LeftMidPage", Left, 60, 300, 59},
    {"LeftAtPageStartGoesToThePageBefore", Left, 120, 300, 119, 0, 0, 0, true},
    {"LeftAtRecordingStartStaysAndSaves", Left, 0, 300, 0, 0, 0, 0, false, true},
    {"BackMidPageDoesNothing", Back, 60, 300, 60},
    {"BackAtPageStartGoesToThePageBefore", Back, 240, 300, 239, 0, 0, 0, true},
    // Fills copy the previous state into up to 12 epochs of the page.
    {"FillMidPage", Fill, 5, 300, 17, 5, 12, kSleep},
    {"RightArrowFills", Right, 5, 300, 17, 5, 12, kSleep},
    {"NumpadMultiplyFills", NumpadMultiply, 5, 300, 17, 5, 12, kSleep},
    {"Numpad6Fills", NumpadFill, 5, 300, 17, 5, 12, kSleep},
    {"FillStopsAtThePageEnd", Fill, 115, 300, 120, 115, 5, kSleep, true, true},
    {"FillAtPageStartDoesNothing", Fill, 120, 300, 120, 0, 0, 0, false, true},
    {"FillStopsAtTheRecordingEnd", Fill, 290, 300, 300, 290, 10, kSleep, false, true, true},
    {"FillNearAnEndOnTheNextPageFillsThisPage", Fill, 115, 125, 120, 115, 5, kSleep, true, true},
    {"FillOntoTheLastEpochOfAFullPageFinishes", Fill, 230, 240, 240, 230, 10, kSleep, true, true, true},
    // Numpad +: to the page's last epoch, or the recording's end.
    {"PlusFillsToThePagesLastEpoch", NumpadPlus, 30, 300, 119, 30, 89, kSleep},
    {"PlusOnThePagesLastEpochDoesNothing", NumpadPlus, 119, 300, 119},
    {"PlusAtPageStartDoesNothing", NumpadPlus, 0, 300, 0, 0, 0, 0, false, true},
    {"PlusFillsToTheRecordingEnd", NumpadPlus, 250, 300, 300, 250, 50, kSleep, false, true, true},
    // Other keys move nothing, but one at a page start still saves.
    {"OtherKeyMidPage", 0x58, 60, 300, 60},
    {"OtherKeyAtPageStartSaves", 0x10, 120, 300, 120, 0, 0, 0, false, true},
};

INSTANTIATE_TEST_SUITE_P(Keys, ScoringKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return info.param.Name; });

TEST(ManualScoringTest, NoKeyDoesAnythingOnceScoringHasFinished) {
  for (int key : {Wake, Sleep, Space, Left, Back, Fill, NumpadPlus}) {
    std::vector<int8_t> states(10 + kStatePadding, kWake);
    const std::vector<int8_t> before = states;
    TScoringPosition position{10, 10};
    const TKeyResult result = PressScoringKey(position, states, 10, key);
    EXPECT_TRUE(result.Ignored);
    EXPECT_FALSE(result.Save || result.Finished || result.NewPage);
    EXPECT_EQ(position.Epoch, 10);
    EXPECT_EQ(states, before);
  }
  std::vector<int8_t> none;
  TScoringPosition start;
  EXPECT_TRUE(PressScoringKey(start, none, 0, Wake).Ignored);
}

TEST(ManualScoringTest, AWholePageScoredWakeAsksForOneSaveAtTheNextPage) {
  std::vector<int8_t> states(300 + kStatePadding, kUnscored);
  TScoringPosition position;
  int saves = 0;
  for (int i = 0; i < 120; ++i) saves += PressScoringKey(position, states, 300, Wake).Save;
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(position.Epoch, 120);
  EXPECT_EQ(position.FurthestEpoch, 120);
  EXPECT_EQ(std::vector<int8_t>(states.begin(), states.begin() + 120), std::vector<int8_t>(120, kWake));
  EXPECT_EQ(states[120], kUnscored);

  // Going back keeps the furthest epoch reached.
  PressScoringKey(position, states, 300, Left);
  EXPECT_EQ(position.Epoch, 119);
  EXPECT_EQ(position.FurthestEpoch, 120);
}

TEST(ManualScoringTest, TheFinishIsReportedOnceAndNothingPastTheEndIsWritten) {
  std::vector<int8_t> states(5 + kStatePadding, kUnscored);
  TScoringPosition position{0, 0};
  int finished = 0;
  for (int i = 0; i < 8; ++i) finished += PressScoringKey(position, states, 5, Sleep).Finished;
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(position.Epoch, 5);
  EXPECT_EQ(std::count(states.begin(), states.end(), kSleep), 5);
}

struct TBarCase {
  int Page, Segment, Current, EpochCount;
  int Epoch;
};

TEST(ManualScoringTest, BarsMoveWithinTheRecording) {
  const TBarCase segmentCases[] = {
      {1, 5, 0, 300, 125},
      {2, 100, 0, 300, 299},  // past the end: the last epoch
      {0, 0, 0, 0, 0},
  };
  for (const TBarCase& c : segmentCases) {
    const TBarMove move = SegmentBarMove(c.Page, c.Segment, c.EpochCount);
    EXPECT_EQ(move.Epoch, c.Epoch) << c.Page << " " << c.Segment;
  }
  const TBarCase pageCases[] = {
      {0, 10, 50, 300, 10},    // back: same position on the page
      {1, 10, 50, 300, 120},   // forward: the page's first epoch
      {1, 10, 130, 300, 130},  // the current epoch itself
      {2, 50, 299, 300, 290},  // the last page, before the last epoch
  };
  for (const TBarCase& c : pageCases) {
    const TBarMove move = PageBarMove(c.Page, c.Segment, c.Current, c.EpochCount);
    EXPECT_EQ(move.Epoch, c.Epoch) << c.Page << " " << c.Segment << " " << c.Current;
  }
  EXPECT_EQ(LastPage(300), 2);
  EXPECT_EQ(LastPage(240), 1);
  EXPECT_EQ(LastPage(0), 0);
}

}  // namespace
