// The sleep session tells its windows what changed, in order, and never
// calls a listener whose subscription has ended.
#include "fixtures/PiezoFixtures.h"
#include "sleep/TestFolder.h"
#include "sleep/session/SleepSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using TListening = TSleepSession::TNewsListeners::TSubscription;

using TChanges = std::vector<TSleepNews>;

// Gives each test a fresh folder and session. A listener is subscribed at construction and records
// every TSleepNews into heard, in order. listening is declared last, so it is destroyed first and
// the subscription ends before the session and heard go away.
class SleepSessionTest : public ::testing::Test {
 protected:
  std::string WriteRecording(const std::string& name, int epochs) {
    // Ten times the epoch count is passed, and the load reads it back as the given number of
    // epochs: 36 gives EpochCount 36.
    WritePiezoFile(folder.File(name), SilentPiezo(epochs * 10, 1));
    return folder.File(name);
  }

  TTestFolder folder;
  TSleepSession session;
  TChanges heard;
  TListening listening{session.OnNews([this](TSleepNews news) { heard.push_back(news); })};
};

TEST_F(SleepSessionTest, ALoadTellsOfTheRecordingThenItsScores) {
  const std::string path = WriteRecording("M1.piz", 36);
  // Load alone sends only Opened; the scores come with the later ReadScores.
  ASSERT_TRUE(session.Load(path).Loaded);
  EXPECT_EQ(heard, TChanges{TSleepNews::Opened});
  EXPECT_EQ(session.PiezoShortName, "M1.piz");
  EXPECT_EQ(session.PFile.EpochCount, 36);
  session.ReadScores();
  EXPECT_TRUE(session.Loaded);
  session.MoveToEpoch(5);
  session.Close();
  EXPECT_EQ(heard, (TChanges{TSleepNews::Opened, TSleepNews::Scores, TSleepNews::Epoch,
                             TSleepNews::Closed}));
  // Close keeps the last epoch moved to but clears Loaded.
  EXPECT_EQ(session.CurrentEpoch, 5);
  EXPECT_FALSE(session.Loaded);
}

TEST_F(SleepSessionTest, ARefusedFileTellsNothingAndKeepsTheRecordingLoaded) {
  const std::string path = WriteRecording("M1.piz", 36);
  ASSERT_TRUE(session.Load(path).Loaded);
  session.ReadScores();
  heard.clear();
  // A load that fails sends no news and leaves the earlier recording's name, epoch count and
  // Loaded flag in place.
  EXPECT_FALSE(session.Load(folder.File("missing.piz")).Loaded);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(session.PiezoFileName, path);
  EXPECT_EQ(session.PFile.EpochCount, 36);
  EXPECT_TRUE(session.Loaded);
}

TEST_F(SleepSessionTest, HandScoreFlagsFollowTheScoresAndTheirWrites) {
  ASSERT_TRUE(session.Load(WriteRecording("M1.piz", 36)).Loaded);
  session.ReadScores();
  struct TStep {
    const char* What;
    std::function<void()> Do;
    bool Unsaved;
  };
  // The steps run in order on one session, and each row gives the flag after that step. A failed
  // write keeps the flag set, while auto scoring or reading the scores again clears it.
  const TStep steps[] = {
      {"typed", [&] { session.HandScored(); }, true},
      {"written", [&] { ASSERT_TRUE(session.WriteScores(folder.File("M1.psf"), 36)); }, false},
      {"typed again", [&] { session.HandScored(); }, true},
      {"not written", [&] { EXPECT_FALSE(session.WriteScores(folder.File("no folder/M1.psf"), 36)); }, true},
      {"auto scored", [&] { session.AutoScore(); }, false},
      {"typed, then read anew", [&] {
         session.HandScored();
         session.ReadScores();
       }, false},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.What);
    step.Do();
    EXPECT_EQ(session.HandScoresUnsaved, step.Unsaved);
  }
}

TEST_F(SleepSessionTest, AListenerWhoseSubscriptionEndedIsNeverCalled) {
  // Ended by a listener called before it in the same notification.
  int laterCalls = 0;
  bool endLater = false;
  std::unique_ptr<TListening> later;
  // Subscribed before later, so it runs first in each notification and can end later's
  // subscription before later's turn.
  TListening ender{session.OnNews([&](TSleepNews) {
                                      if (endLater) later.reset();
                                    })};
  later = std::make_unique<TListening>(session.OnNews([&](TSleepNews) { ++laterCalls; }));
  session.MoveToEpoch(1);
  EXPECT_EQ(laterCalls, 1);
  endLater = true;
  session.MoveToEpoch(2);
  // Once ended within the same notification, later is not called for move 2.
  EXPECT_EQ(laterCalls, 1);

  // A listener that ends its own subscription while it runs.
  int selfCalls = 0;
  std::unique_ptr<TListening> self;
  self = std::make_unique<TListening>(session.OnNews([&](TSleepNews) {
    ++selfCalls;
    // Ends its own subscription while it is being called; the move to 4 must not call it again.
    self.reset();
  }));
  session.MoveToEpoch(3);
  session.MoveToEpoch(4);
  EXPECT_EQ(selfCalls, 1);
  // The others heard every change.
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
