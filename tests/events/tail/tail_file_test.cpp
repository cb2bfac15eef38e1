/*
 * Checks that LoadTailFile reads a written event file into a TData signal and a TTailFile header,
 * and that a refused file changes neither. Each test writes a fixture into a fresh TTestFolder and
 * then loads it. Success shows in Read() on the returned result, and a refusal shows in its
 * Message and Problem.
 */
#include "events/tail/TailFile.h"
#include "fixtures/EventFiles.h"
#include "fixtures/EventSessions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sleep/TestFolder.h"

namespace {

// Five signed 16-bit samples, including both extremes, so the scaling is checked at the ends of
// the range. Rate 100 and width 2 are the values that the refusal cases below move away from.
TEventFileFixture TailFixture() {
  TEventFileFixture f;
  f.Type = 'T';
  f.SamplesPerSecond = 100;
  f.BytesPerSample = 2;
  f.Scale = 0.5f;
  f.Samples = {0, 4, -2, 32767, -32768};
  return f;
}

TEST(TailFile, ReadsSignedSamplesTimesTheScale) {
  TTestFolder folder;
  WriteEventFile(folder.File("t.sgg"), TailFixture());
  TData data;
  TTailFile file;
  ASSERT_TRUE(LoadTailFile(folder.File("t.sgg"), data, file).Read());
  // Each raw value is multiplied by the 0.5 scale: 32767 gives 16383.5, -32768 gives -16384 and -2
  // gives -1.
  EXPECT_EQ(data.Samples, (std::vector<double>{0, 2, -1, 16383.5, -16384}));
  EXPECT_EQ(data.DataLength, 5);
  EXPECT_EQ(data.SampleRate, 100);
  EXPECT_EQ(data.RecordingSeconds, 1);  // the part second counts
  EXPECT_EQ(file.SampleCount, 5);
  EXPECT_EQ(file.Header.Subject, "Mouse 7");
}

TEST(TailFile, TheSessionCoversItsSixMinutes) {
  TTestFolder folder;
  WriteEventFile(folder.File("s.sgg"), TailSuspensionSession(360, 24));
  TData data;
  TTailFile file;
  ASSERT_TRUE(LoadTailFile(folder.File("s.sgg"), data, file).Read());
  EXPECT_EQ(data.RecordingSeconds, 360);
  EXPECT_EQ(data.Samples.size(), 36000u);
}

// Data and file keep what the good load put in them, so after each spoiled file written under the
// same name the five-sample signal must still be there.
TEST(TailFile, ARefusedFileKeepsTheSignalLoadedBefore) {
  TTestFolder folder;
  WriteEventFile(folder.File("good.sgg"), TailFixture());
  TData data;
  TTailFile file;
  ASSERT_TRUE(LoadTailFile(folder.File("good.sgg"), data, file).Read());
  struct TCase {
    const char* Why;
    std::function<void(TEventFileFixture&)> Spoil;
    const char* Says;
  } const cases[] = {
      {"rate", [](TEventFileFixture& f) { f.SamplesPerSecond = 50; }, "50 samples per second"},
      {"width", [](TEventFileFixture& f) { f.BytesPerSample = 4; }, "4 bytes wide"},
      {"scale", [](TEventFileFixture& f) { f.Scale = 0; }, "scale"},
      {"partial", [](TEventFileFixture& f) { f.TrailingBytes = 1; }, "whole 2-byte samples"},
      {"empty", [](TEventFileFixture& f) { f.Samples.clear(); }, "no samples"},
      {"type", [](TEventFileFixture& f) { f.Type = 'S'; }, "not a tail suspension file"},
      {"short", [](TEventFileFixture& f) { f.HeaderSize = 400; }, "header size"},
  };
  for (const TCase& c : cases) {
    TEventFileFixture f = TailFixture();
    c.Spoil(f);
    WriteEventFile(folder.File("bad.sgg"), f);
    const TEventReadResult result = LoadTailFile(folder.File("bad.sgg"), data, file);
    EXPECT_FALSE(result.Read()) << c.Why;
    EXPECT_NE(result.Message.find(c.Says), std::string::npos) << result.Message;
    // rfind from position 0 checks that the message begins with the file name and a colon.
    EXPECT_EQ(result.Message.rfind("bad.sgg: ", 0), 0u) << result.Message;
    EXPECT_EQ(data.DataLength, 5) << c.Why;
    EXPECT_EQ(data.Samples[1], 2) << c.Why;
  }
  EXPECT_EQ(LoadTailFile(folder.File("none.sgg"), data, file).Problem, TEventReadProblem::CannotOpen);
}

}  // namespace
