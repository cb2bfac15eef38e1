// The tail-suspension recording in samples/ opens as a new user opens it and
// holds what the README says of it.
#include "events/tail/TailFile.h"
#include "events/tail/TailParameters.h"
#include "events/tail/TailTables.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

TEST(TailSamples, TheMouseStrugglesLessAsTheSessionGoesOn) {
  TData data;
  TTailFile file;
  ASSERT_TRUE(LoadTailFile((kSamples / "tail-suspension.sgg").string(), data, file).Read());
  EXPECT_EQ(data.RecordingSeconds, 360);
  EXPECT_EQ(file.Header.Hour, 14);
  ApplyTailParameters(ReadTailParameters({"0", 360, 5, 2000}, data.RecordingSeconds), 100, data);
  data.AnalyzeImmobility();
  EXPECT_LT(data.FirstMinutes.Percent, 50);
  EXPECT_GT(data.LaterMinutes.Percent, data.FirstMinutes.Percent + 15);
  EXPECT_GT(data.Blocks[5].Percent, data.Blocks[0].Percent);
  EXPECT_GT(data.InactivePercent, 30);
  EXPECT_LT(data.InactivePercent, 80);
}

}  // namespace
