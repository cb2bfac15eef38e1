// The piezo generator against automatic scoring: epochs the simulated animal
// slept through are scored sleep, epochs it spent moving are scored wake.
#include <gtest/gtest.h>

#include "fixtures/SyntheticSessions.h"
#include "sleep/TestFolder.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/AutoScore.h"

TEST(SyntheticPiezo, ScoringFollowsWhatTheAnimalDid) {
  TTestFolder folder;
  const TSession session = MakeSession({TSessionKind::HomeCage, 86400, 9, false, true});
  WritePiezoFile(folder.File("home.piz"), session.Piezo);
  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  ASSERT_TRUE(reader.Load(folder.File("home.piz"), header, file, version).Loaded);
  EXPECT_EQ(version, 0x10002);
  EXPECT_EQ(header.Type, 'L');
  ASSERT_EQ(file.EpochCount, 8640);
  TScores scores;
  ScoreLoadedRecording(scores, file, header.SamplesPerSecond, folder.File("none.psf"));

  // Epochs spent wholly in one behaviour, and how many of them scored wake.
  const std::vector<TBehaviour> timeline = BehaviourTimeline(session.Plan);
  int epochs[4] = {}, wake[4] = {};
  for (int e = 0; e < file.EpochCount; ++e) {
    const TBehaviour b = timeline[size_t(e) * 10];
    bool whole = true;
    for (int k = 1; k < 10; ++k) whole = whole && timeline[size_t(e) * 10 + size_t(k)] == b;
    if (!whole) continue;
    ++epochs[int(b)];
    wake[int(b)] += scores.States[size_t(e)] == kWake;
  }
  const int sleep = int(TBehaviour::Sleep), active = int(TBehaviour::Active);
  ASSERT_GT(epochs[sleep], 1000);
  ASSERT_GT(epochs[active], 1000);
  EXPECT_LT(wake[sleep], epochs[sleep] / 10);
  EXPECT_GT(wake[active], epochs[active] * 9 / 10);
}
