// The group samples form two treatment groups that a new user can tell apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/IrAnalysis.h"
#include "ir/file/IRLoader.h"
#include "ir/model/SubjectData.h"

namespace {

const std::filesystem::path kGroupSamples = std::filesystem::path(MUROVAN_SAMPLES_DIR) / "group";

// Active records over the whole 20-minute session.
int64_t Activity(const std::string& name) {
  TSubjectData s;
  const auto r = OpenIRRecording(s, (kGroupSamples / name).string(), kMouseBeamGeometry);
  EXPECT_TRUE(r.Ok()) << name << ": " << r.Message;
  EXPECT_EQ(s.RecordingSeconds, 1200) << name;
  EXPECT_EQ(s.Header.Protocol, "LOCO") << name;
  AnalyzeMouseCage(s, 300, 1200);
  int64_t active = 0;
  for (const TBlockData& b : s.Blocks) active += b.ActiveRecords;
  return active;
}

}  // namespace

TEST(GroupSamples, TheDrugGroupIsClearlyMoreActive) {
  int64_t saline = 0, drug = 0;
  for (const char* n : {"saline-1.ira", "saline-2.ira", "saline-3.ira"}) saline += Activity(n);
  for (const char* n : {"drug-1.ira", "drug-2.ira", "drug-3.ira"}) drug += Activity(n);
  EXPECT_GT(drug, saline * 3 / 2) << "saline " << saline << ", drug " << drug;
}
