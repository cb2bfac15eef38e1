#include "events/tables/StimulationTables.h"

#include <gtest/gtest.h>

namespace {

// The water-lick and foot-fault tables count elapsed hours on past a day, as
// the locomotion tables do.
TEST(StimulationTables, ElapsedBlocksReadApartPastADay) {
  const struct {
    int block, length;
    const char* text;
  } cases[] = {
      {0, 1200, "00:00-00:20"},
      {11, 7200, "22:00-24:00"},
      {12, 7200, "24:00-26:00"},
      {83, 7200, "166:00-168:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(BlockElapsedTime(c.block, c.length), c.text) << c.block;
}

}  // namespace
