/*
 * Tests reading and writing score files. A score file is a 104-byte parameter block followed by
 * one signed byte per epoch state. ReadScoreFile fills a TScoreParams and a buffer the caller
 * sizes, and returns false with both left unchanged when there is no readable file of at least 104
 * bytes. ReadRecordingScoreFile also checks the file against a recording's epoch count and reports
 * Read, Missing or Refused with a problem text. WriteScoreFile writes the block, then as many
 * states as asked for, up to the number held. Each test builds its files in a TTestFolder and
 * compares raw bytes.
 */
#include "sleep/file/ScoreFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "fixtures/Bytes.h"
#include "fixtures/PiezoFixtures.h"
#include "fixtures/Random.h"
#include "sleep/TestFolder.h"

namespace {

// Reads the whole file through stream iterators, so a file that cannot be opened gives an empty
// vector rather than an error.
std::vector<uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Copies the raw block into a vector, so EXPECT_EQ compares the blocks and prints them on failure.
std::vector<uint8_t> ParamsOf(const TScoreParams& params) {
  return std::vector<uint8_t>(params.Bytes.begin(), params.Bytes.end());
}

TEST(ScoreFile, ANewParameterBlockHoldsTheConstructionDefaults) {
  TByteWriter expected;
  expected.Zeros(80);
  // 80 zero bytes plus six 32-bit integers make the 104-byte block.
  for (int32_t v : {0, 20, 1000, 10, 0, 50}) expected.I32(v);
  EXPECT_EQ(ParamsOf(TScoreParams()), expected.Bytes());
}

TEST(ScoreFile, ReadsAndWritesBackByteForByte) {
  TTestFolder folder;
  const std::vector<int8_t> states = {1, 2, 0, 2, 1, 2};
  const std::vector<uint8_t> params = ScoreParamsBytes(6, 7);
  WriteScoreFixture(folder.File("in.psf"), params, states);

  TScoreParams read;
  // Six epochs plus 180 more slots, the size the recording tests use; only the first six are
  // compared.
  std::vector<int8_t> held(6 + 180, 0);
  ASSERT_TRUE(ReadScoreFile(folder.File("in.psf"), read, held));
  EXPECT_EQ(ParamsOf(read), params);
  EXPECT_EQ(std::vector<int8_t>(held.begin(), held.begin() + 6), states);
  // The fixture's parameters name 6 epochs, so EpochCount() asks for exactly the six states read,
  // and the copy matches the input byte for byte.
  ASSERT_TRUE(WriteScoreFile(folder.File("out.psf"), read, held, read.EpochCount()));
  EXPECT_EQ(FileBytes(folder.File("out.psf")), FileBytes(folder.File("in.psf")));
}

TEST(ScoreFile, ReadsNoMoreThanTheFileAndTheStatesHold) {
  TTestFolder folder;
  // Longer than the states: the surplus is left in the file.
  WriteScoreFixture(folder.File("long.psf"), ScoreParamsBytes(5), {1, 1, 2, 2, 1, 2, 2});
  TScoreParams params;
  std::vector<int8_t> states(4, 0);
  // The file holds 7 states and the buffer 4, so the read stops at 4 and still succeeds.
  ASSERT_TRUE(ReadScoreFile(folder.File("long.psf"), params, states));
  EXPECT_EQ(states, (std::vector<int8_t>{1, 1, 2, 2}));

  // Shorter than the block: not a score file; nothing is read.
  std::vector<uint8_t> head = ScoreParamsBytes(9, 3);
  // Cut to 82 bytes, fewer than the 104 of the block.
  head.resize(82);
  WriteFileBytes(folder.File("short.psf"), head);
  TScoreParams partial;
  std::vector<int8_t> untouched(3, 2);
  EXPECT_FALSE(ReadScoreFile(folder.File("short.psf"), partial, untouched));
  // A failed read leaves the parameters at their construction defaults and the states as they
  // were.
  EXPECT_EQ(ParamsOf(partial), ParamsOf(TScoreParams()));
  EXPECT_EQ(untouched, (std::vector<int8_t>{2, 2, 2}));

  TScoreParams none;
  std::vector<int8_t> kept = {1};
  EXPECT_FALSE(ReadScoreFile(folder.File("missing.psf"), none, kept));
  EXPECT_EQ(ParamsOf(none), ParamsOf(TScoreParams()));
  EXPECT_EQ(kept, std::vector<int8_t>{1});
}

TEST(ScoreFile, ARecordingReadsOnlyAScoreFileOfItsOwnAndChangesNothingOtherwise) {
  TTestFolder folder;
  constexpr int kEpochs = 6;
  const std::vector<int8_t> states = {1, 2, 0, 2, 1, 2};
  const std::vector<uint8_t> params = ScoreParamsBytes(kEpochs, 7);
  // Seeded noise, so the "random bytes" case is the same on every run; its problem text is only
  // required to be non-empty.
  std::vector<uint8_t> random(104 + kEpochs);
  TRandom noise(11);
  for (uint8_t& byte : random) byte = uint8_t(noise.Next());
  std::vector<uint8_t> oddState = ScoreFileBytes(params, states);
  // Byte 104 + 4 is epoch 4's state; 7 is outside 0, 1 and 2.
  oddState[104 + 4] = 7;
  std::vector<uint8_t> tooLong = ScoreFileBytes(params, states);
  // 104 + 6 + 180 + 1 = 291 bytes, i.e. 187 states, one more than the 6 epochs plus 180 padding;
  // one byte fewer (fullLength) is still accepted.
  tooLong.resize(104 + kEpochs + 180 + 1, 0);
  std::vector<uint8_t> fullLength = tooLong;
  fullLength.pop_back();
  struct TCase {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file at all
    TScoreFileState state;
    const char* problem;
  } const cases[] = {
      {"its own", ScoreFileBytes(params, states), TScoreFileState::Read, ""},
      {"fewer states: a viewer's save", ScoreFileBytes(params, {1, 2}), TScoreFileState::Read, ""},
      {"states into the padding", fullLength, TScoreFileState::Read, ""},
      {"missing", {}, TScoreFileState::Missing, ""},
      {"shorter than its block", std::vector<uint8_t>(params.begin(), params.begin() + 103), TScoreFileState::Refused,
       "It holds 103 bytes, fewer than the 104 bytes of a score file's parameter block."},
      {"random bytes", random, TScoreFileState::Refused, nullptr},
      {"a state the format has not", oddState, TScoreFileState::Refused,
       "Epoch 4 holds the state 7; a score file holds only 0 (unscored), 1 (wake) and 2 (sleep)."},
      {"another recording's", ScoreFileBytes(ScoreParamsBytes(kEpochs + 1), states), TScoreFileState::Refused,
       "It is the score file of a recording of 7 epochs; this recording has 6."},
      {"longer than the recording and its padding", tooLong, TScoreFileState::Refused,
       "It holds 187 epoch states; a score file of this recording holds at most 186."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's file, so the "missing" case really finds nothing.
    std::filesystem::remove(folder.File("s.psf"));
    if (!c.bytes.empty()) WriteFileBytes(folder.File("s.psf"), c.bytes);
    TScoreParams read;
    // Marks the block and fills the states with 9, a value no read can give, so any write by a
    // case that is not Read is caught.
    read.Bytes[0] = 42;
    std::vector<int8_t> held(kEpochs + 180, 9);
    const TScoreFileResult result = ReadRecordingScoreFile(folder.File("s.psf"), kEpochs, read, held);
    EXPECT_EQ(result.State, c.state);
    if (c.problem) {
      EXPECT_EQ(result.Problem, c.problem);
    }
    if (c.state != TScoreFileState::Read) {
      EXPECT_FALSE(c.state == TScoreFileState::Refused && result.Problem.empty());
      EXPECT_EQ(read.Bytes[0], 42);
      EXPECT_EQ(held, std::vector<int8_t>(kEpochs + 180, 9));
      continue;
    }
    EXPECT_EQ(ParamsOf(read), params);
    // States in this case's file, e.g. 2 for the viewer's save: held[0..1] must match them and the
    // other 184 slots must still hold 9.
    const size_t count = c.bytes.size() - 104;
    EXPECT_EQ(std::vector<uint8_t>(held.begin(), held.begin() + long(count)),
              std::vector<uint8_t>(c.bytes.begin() + 104, c.bytes.end()));
    EXPECT_EQ(std::count(held.begin() + long(count), held.end(), 9), long(held.size() - count));
  }
}

// Something is at the score file's place but cannot be read: the user may
// have scores there, so it is refused and named, never taken for a missing
// file that the next save may write over unasked. Nothing here waits for a
// writer that never comes (a pipe).
TEST(ScoreFile, WhatIsThereButCannotBeReadIsRefusedNotMissing) {
  TTestFolder folder;
  const std::string path = folder.File("s.psf");
  const struct {
    const char* what;
    std::function<void()> place;
    TScoreFileState state;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directory(path); }, TScoreFileState::Refused},
      {"a loop of links",
       [&] {
         // Two links that point at each other, so resolving the path never ends.
         std::filesystem::create_symlink(folder.File("loop.psf"), path);
         std::filesystem::create_symlink(path, folder.File("loop.psf"));
       },
       TScoreFileState::Refused},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, TScoreFileState::Refused},
      {"a link to nothing", [&] { std::filesystem::create_symlink(folder.File("gone.psf"), path); },
       TScoreFileState::Missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the link or the empty folder left by the previous case, together with the loop's
    // second link.
    std::filesystem::remove(path);
    std::filesystem::remove(folder.File("loop.psf"));
    c.place();
    TScoreParams read;
    read.Bytes[0] = 42;
    std::vector<int8_t> held(6 + 180, 9);
    const TScoreFileResult result = ReadRecordingScoreFile(path, 6, read, held);
    EXPECT_EQ(result.State, c.state);
    EXPECT_EQ(result.Problem, c.state == TScoreFileState::Refused ? "It cannot be read." : "");
    // The plain reader fails on each of these as well, and neither reader touches the marked block
    // or the 9s.
    EXPECT_FALSE(ReadScoreFile(path, read, held));
    EXPECT_EQ(read.Bytes[0], 42);
    EXPECT_EQ(held, std::vector<int8_t>(6 + 180, 9));
  }
}

// Without read permission. The superuser reads every file, so this runs only
// for an ordinary user; the rows above show the same as the superuser.
TEST(ScoreFile, AFileWithoutReadPermissionIsRefused) {
  // Skipped for the superuser, who can read the file despite its permissions.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may read a file without read permission";
  TTestFolder folder;
  const std::string path = folder.File("s.psf");
  WriteScoreFixture(path, ScoreParamsBytes(6), {1, 2, 1, 2, 1, 2});
  // Clears every permission bit, so opening for reading fails for an ordinary user.
  std::filesystem::permissions(path, std::filesystem::perms::none);
  TScoreParams read;
  std::vector<int8_t> held(6 + 180, 9);
  const TScoreFileResult result = ReadRecordingScoreFile(path, 6, read, held);
  EXPECT_EQ(result.State, TScoreFileState::Refused);
  EXPECT_EQ(result.Problem, "It cannot be read.");
  EXPECT_EQ(held, std::vector<int8_t>(6 + 180, 9));
}

TEST(ScoreFile, WritesTheStatesAskedForWithinThoseHeld) {
  TTestFolder folder;
  const std::vector<int8_t> states = {2, 1, 2};
  // Pairs of requested count and file size: 2 gives 104 + 2, while 10 gives 107 because only 3
  // states are held, and 0 or a negative count writes the block alone.
  const std::vector<std::pair<int64_t, size_t>> cases = {{2, 106}, {3, 107}, {10, 107}, {0, 104}, {-4, 104}};
  for (const auto& [count, size] : cases) {
    ASSERT_TRUE(WriteScoreFile(folder.File("s.psf"), TScoreParams(), states, count));
    EXPECT_EQ(FileBytes(folder.File("s.psf")).size(), size) << count;
  }
  // A folder that does not exist makes the write return false.
  EXPECT_FALSE(WriteScoreFile(folder.File("no/such/folder.psf"), TScoreParams(), states, 3));
}

TEST(ScoreFile, AFailedSaveLeavesWhatWasThereAndNoPartialFile) {
  TTestFolder folder;
  // The score file's place holds a folder: the save cannot replace it.
  std::filesystem::create_directories(folder.File("blocked.psf/inner"));
  EXPECT_FALSE(WriteScoreFile(folder.File("blocked.psf"), TScoreParams(), {1, 2}, 2));
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("blocked.psf/inner")));
  // No file named with the ".saving" suffix is left beside it after the failed save.
  EXPECT_FALSE(std::filesystem::exists(folder.File("blocked.psf.saving")));
}

}  // namespace
