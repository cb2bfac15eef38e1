// Every result of a generated home-cage day, opened and analysed as the
// locomotion window and the group run do, pinned as fingerprints taken
// before the analysis was made faster: a change for speed or memory must
// leave every number as it was.
#include <gtest/gtest.h>

#include "fixtures/ResultDigest.h"
#include "fixtures/SyntheticSessions.h"
#include "ir/IrTestFiles.h"

namespace {

// The raw data list is pinned over its first ten minutes; the track
// fingerprint covers every position and step of the day.
constexpr int kDataListRows = 2401;

// Lines are compared by position with what DigestIraResults writes, so their order is pinned too:
// ten results for each of seven runs, in the same result order each time. A fingerprint repeated
// across runs, such as the track shared by protocol, locomotion, light-dark, social and minutes,
// pins those results as equal to each other; data-list is the same in all seven.
const char* const kPinned[] = {
    "day protocol track f63481b7fefd0a6d",
    "day protocol blocks 32704692773110b3",
    "day protocol occupancy 246cd4e02ebecfb3",
    "day protocol complete a38d43f506909f32",
    "day protocol concise 5883a1b4d54ac75e",
    "day protocol light-dark-minutes 471587200ac60b2b",
    "day protocol light-dark-percent 1a0cb7c5843b08be",
    "day protocol data-list ccd2d31f885bd973",
    "day protocol freezing 4231815338a503ef",
    "day protocol circadian ab8b6e713e7d3fb1",
    "day locomotion track f63481b7fefd0a6d",
    "day locomotion blocks 32704692773110b3",
    "day locomotion occupancy 246cd4e02ebecfb3",
    "day locomotion complete a38d43f506909f32",
    "day locomotion concise 5883a1b4d54ac75e",
    "day locomotion light-dark-minutes 471587200ac60b2b",
    "day locomotion light-dark-percent 1a0cb7c5843b08be",
    "day locomotion data-list ccd2d31f885bd973",
    "day locomotion freezing 4231815338a503ef",
    "day locomotion circadian ab8b6e713e7d3fb1",
    "day light-dark track f63481b7fefd0a6d",
    "day light-dark blocks 489b8f428d3326c1",
    "day light-dark occupancy 246cd4e02ebecfb3",
    "day light-dark complete 24c4435daa1a31a2",
    "day light-dark concise 9ac4b32288c3849b",
    "day light-dark light-dark-minutes 56dfd8adc5e72a3f",
    "day light-dark light-dark-percent f2abdbe2841fc893",
    "day light-dark data-list ccd2d31f885bd973",
    "day light-dark freezing 4231815338a503ef",
    "day light-dark circadian ab8b6e713e7d3fb1",
    "day social track f63481b7fefd0a6d",
    "day social blocks 711c240c1f9c6ff8",
    "day social occupancy 246cd4e02ebecfb3",
    "day social complete 789d22d396ec8855",
    "day social concise 7d257ab8cda143a2",
    "day social light-dark-minutes 240c6f872caf95f0",
    "day social light-dark-percent df73ff44b5ad8174",
    "day social data-list ccd2d31f885bd973",
    "day social freezing 4231815338a503ef",
    "day social circadian ab8b6e713e7d3fb1",
    "day minutes track f63481b7fefd0a6d",
    "day minutes blocks d3f534c12f643425",
    "day minutes occupancy 7b4bc7e0eb6e4cb5",
    "day minutes complete 37ff1a9d2ac888c6",
    "day minutes concise fa41548c8991bd0e",
    "day minutes light-dark-minutes 1f455d4a17243a2d",
    "day minutes light-dark-percent 533bef72d3f0d326",
    "day minutes data-list ccd2d31f885bd973",
    "day minutes freezing 4231815338a503ef",
    "day minutes circadian ab8b6e713e7d3fb1",
    "day delayed track e7f1d9a05fc31217",
    "day delayed blocks 833534cbbd12c6b8",
    "day delayed occupancy 4c5f22278241d8c2",
    "day delayed complete af47d296d33fc270",
    "day delayed concise ab99c3f9acfe21cb",
    "day delayed light-dark-minutes 71208ba3a3bcffae",
    "day delayed light-dark-percent e6a236dae08b39a1",
    "day delayed data-list ccd2d31f885bd973",
    "day delayed freezing cd272011e2728d93",
    "day delayed circadian 29eccd27f27405ed",
    "day group track d7a3dde60e79aa65",
    "day group blocks cc268af46edd1abd",
    "day group occupancy 747820e1c747a73f",
    "day group complete 06a87b4b353f5961",
    "day group concise 1258f44375a58f5d",
    "day group light-dark-minutes f38de1e05651fcc7",
    "day group light-dark-percent e1908c0aea4e4a19",
    "day group data-list ccd2d31f885bd973",
    "day group freezing 91b5ea41bd8a7121",
    "day group circadian 8f1bba6024b21bd0",
};

// One 86400-s home-cage day goes through a file: the synthetic session is written as an .ira file
// and DigestIraResults reopens and analyses it, so both writing and reading the file and every
// pinned analysis are checked by this one test.
TEST(DayResultsPinned, EveryResultOfADayIsAsBefore) {
  TIrTestFolder folder;
  TSessionSpec spec;
  spec.Kind = TSessionKind::HomeCage;
  spec.Seconds = 86400;
  const std::string path = folder.Path("day.ira");
  MakeSession(spec).Ira.Write(path);
  TDigestLines lines;
  // The "day" label becomes the first word of each digest line, and kDataListRows caps the rows
  // the data-list fingerprint reads, so that fingerprint changes if the limit does.
  DigestIraResults("day", path, lines, kDataListRows);
  // ASSERT rather than EXPECT: with a missing or extra line the loop below would index past
  // kPinned, so the count must match before any line is compared.
  ASSERT_EQ(lines.size(), std::size(kPinned));
  // Each line is checked on its own, so a change reports every result that moved, not just the
  // first.
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], kPinned[i]);
}

}  // namespace
