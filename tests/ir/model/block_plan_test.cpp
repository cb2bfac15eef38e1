/*
 * Checks PlanTimeBlocks, which splits the longer of the requested seconds and the window's records
 * (at 4 per second) into blocks of an h:m:s length, refusing a zero length and any count past
 * 20000.
 */
#include <gtest/gtest.h>

#include "ir/model/LocomotionAnalysis.h"

namespace {

TEST(BlockPlanTest, BlocksCoverTheLongerOfTheRequestAndTheWindow) {
  const struct {
    const char* what;
    int h, m, s;
    int64_t analysisSeconds, windowRecords;
    int32_t length, count;
    TBlockRefusal refusal;
  } cases[] = {
      {"whole blocks", 0, 5, 0, 3600, 14400, 300, 12, TBlockRefusal::None},
      {"a partial last block", 0, 5, 0, 3601, 14404, 300, 13, TBlockRefusal::None},
      {"a window longer than asked", 0, 5, 0, 600, 14400, 300, 12, TBlockRefusal::None},
      {"an empty window", 1, 0, 0, 0, 0, 3600, 0, TBlockRefusal::None},
      {"zero length", 0, 0, 0, 3600, 14400, 0, 0, TBlockRefusal::ZeroLength},
      {"a week in minutes", 0, 1, 0, 7 * 86400, 7 * 86400 * 4, 60, 10080, TBlockRefusal::None},
      {"just at the limit", 0, 0, 1, 20000, 80000, 1, 20000, TBlockRefusal::None},
      {"one past the limit", 0, 0, 1, 20001, 80004, 0, 0, TBlockRefusal::TooManyBlocks},
      {"a huge delay-free window", 0, 0, 1, 0, int64_t(1) << 40, 0, 0, TBlockRefusal::TooManyBlocks},
  };
  // For example, a partial last block: 3601 requested seconds and 14404 records (3601 s) over
  // 300-s blocks need ceil(3601/300) = 13 blocks; a refused plan reports length and count 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TBlockPlan plan = PlanTimeBlocks(c.h, c.m, c.s, c.analysisSeconds, c.windowRecords, 4);
    EXPECT_EQ(plan.Refusal, c.refusal);
    EXPECT_EQ(plan.Length, c.length);
    EXPECT_EQ(plan.Count, c.count);
  }
}

}  // namespace
