// The piezo recording in samples/ pairs with the open-field .ira: same base
// name and start, the version and type the main window accepts, and it scores
// into both wake and sleep.
#include <gtest/gtest.h>

#include <filesystem>

#include "sleep/file/PiezoReader.h"
#include "sleep/file/ScoreFileName.h"
#include "sleep/scoring/AutoScore.h"

TEST(PiezoSamples, OpenFieldPairLoadsAndScores) {
  const std::filesystem::path samples = MUROVAN_SAMPLES_DIR;
  const std::string path = (samples / "open-field.piz").string();
  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  const TPiezoLoadResult r = reader.Load(path, header, file, version);
  ASSERT_TRUE(r.Loaded) << r.Message;
  EXPECT_EQ(version, 0x10002);
  EXPECT_EQ(header.Type, 'L');
  EXPECT_EQ(header.SamplesPerSecond, 100);
  EXPECT_EQ(file.RecordingSeconds, 3600);
  EXPECT_EQ(file.EpochCount, 360);
  EXPECT_EQ(header.Hour, 10);
  EXPECT_EQ(header.Subject, "Mouse 12");
  // No score file is shipped: opening the sample scores it afresh.
  EXPECT_FALSE(std::filesystem::exists(ScoreFileNameOf(path)));

  TScores scores;
  ScoreLoadedRecording(scores, file, header.SamplesPerSecond, ScoreFileNameOf(path));
  const auto wake = std::count(scores.States.begin(), scores.States.begin() + 360, kWake);
  const auto sleep = std::count(scores.States.begin(), scores.States.begin() + 360, kSleep);
  EXPECT_EQ(wake + sleep, 360);
  EXPECT_GT(wake, 60);
  EXPECT_GT(sleep, 60);
}
