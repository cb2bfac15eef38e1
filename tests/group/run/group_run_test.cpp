/*
 * Tests AnalyseGroupFiles, which takes each subject's recording from its Folder and FileName,
 * analyses it with the given TGroupAnalysis and fills that subject's values in the run. Synthetic
 * sessions are written to a temporary folder. GroupOf shapes a one-group run to match: 3 blocks of
 * 5 minutes over a 900 s period and 9 zones. The call returns the failures, empty when every
 * recording ran, and reports progress through an optional callback with the position, the total
 * and the name.
 */
#include "fixtures/SyntheticSessions.h"
#include "group/run/GroupRun.h"
#include "ir/IrTestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One group of the listed files, 3 blocks of 5 minutes, 3 x 3 zones.
TDataType GroupOf(const TIrTestFolder& folder, const std::vector<std::string>& names) {
  TDataType run;
  run.SetGroupCount(1);
  run.SetSubjectCount(0, int32_t(names.size()));
  run.SetBlockCount(3);
  run.SetBlockMinutes(5);
  run.SetAnalysisSeconds(900);
  run.SetZoneCount(9);
  run.SetValueCount(kLocomotionValueCount);
  for (size_t i = 0; i < names.size(); ++i) {
    TSubjects& s = run.Groups[0].Subjects[i];
    const std::filesystem::path path = folder.Path(names[i]);
    s.Folder = path.parent_path().string();
    s.FileName = names[i];
  }
  return run;
}

TGroupAnalysis Analysis() {
  TGroupAnalysis a;
  a.BlockHours = 0;
  a.BlockMinutes = 5;
  a.PeriodSeconds = 900;
  return a;
}

}  // namespace

TEST(AnalyseGroupFiles, ARecordingGivesTheSameResultsWhateverRanBeforeIt) {
  TIrTestFolder folder;
  MakeSession({TSessionKind::OpenField, 1000, 31, false, false}).Ira.Write(folder.Path("a.ira"));
  MakeSession({TSessionKind::HomeCage, 1200, 32, false, false}).Ira.Write(folder.Path("b.ira"));
  TDataType alone = GroupOf(folder, {"a.ira"});
  TDataType after = GroupOf(folder, {"b.ira", "a.ira"});
  std::vector<int> seen;
  // An empty progress callback is accepted.
  EXPECT_TRUE(AnalyseGroupFiles(alone, Analysis(), {}).empty());
  EXPECT_TRUE(AnalyseGroupFiles(after, Analysis(), [&](int done, int total, const std::string& name) {
                // done·10 + total packs each call into one number: 12 is file 1 of 2, and 22 is
                // file 2 of 2.
                seen.push_back(done * 10 + total);
                EXPECT_EQ(name, done == 1 ? "b.ira" : "a.ira");
              }).empty());
  EXPECT_EQ(seen, (std::vector<int>{12, 22}));
  const TSubjects& a1 = alone.Groups[0].Subjects[0];
  const TSubjects& a2 = after.Groups[0].Subjects[1];
  // a, analysed second after b, must match a analysed alone, so nothing from b carries over.
  for (size_t b = 0; b < 3; ++b) EXPECT_EQ(a1.Blocks[b].Values, a2.Blocks[b].Values) << b;
  for (size_t z = 0; z < 9; ++z) {
    EXPECT_EQ(a1.Zones[z].Values, a2.Zones[z].Values) << z;
    EXPECT_EQ(a1.Zones[z].Blocks[2].Values, a2.Zones[z].Blocks[2].Values) << z;
  }
  // A nonzero first value keeps the comparison from passing on two empty records.
  EXPECT_GT(a1.Blocks[0].Values[0], 0);
}

TEST(AnalyseGroupFiles, ReportsEveryRecordingThatCannotRun) {
  TIrTestFolder folder;
  MakeSession({TSessionKind::OpenField, 600, 33, false, false}).Ira.Write(folder.Path("short.ira"));
  TDataType run = GroupOf(folder, {"missing.ira", "short.ira"});
  const std::vector<TRunFailure> failures = AnalyseGroupFiles(run, Analysis(), {});
  // Both failures are reported in subject order, rather than the run stopping at the first.
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0].FileName, "missing.ira");
  EXPECT_EQ(failures[0].Error, TSubjectRunError::CannotOpen);
  EXPECT_EQ(failures[1].FileName, "short.ira");  // 600 s for a 900-s period
  EXPECT_EQ(failures[1].Error, TSubjectRunError::ExceedsData);
}
