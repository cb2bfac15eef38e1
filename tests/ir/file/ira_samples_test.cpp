// The recordings in samples/ open as a new user opens them: each loads, and
// its header chooses the analysis mode and time block the README describes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "ir/file/IRLoader.h"
#include "ir/file/RecordingTimes.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/ProtocolMode.h"

namespace {

const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

}  // namespace

TEST(IraSamples, EachLoadsWithTheModeOfItsTest) {
  struct TCase {
    const char* file;
    const char* protocol;
    int32_t seconds;
    TProtocolRadio radio;
    bool freezing;
    int blockMinutes;
  } const cases[] = {
      {"open-field.ira", "LOCO", 3600, TProtocolRadio::Locomotion, false, 5},
      {"light-dark.ira", "LIGH", 600, TProtocolRadio::LightDark, false, 2},
      {"social.ira", "SOCI", 600, TProtocolRadio::Social, false, 2},
      {"fear-conditioning.ira", "TONE", 900, TProtocolRadio::None, true, 2},
      {"circadian.ira", "LOCO", 84 * 3600, TProtocolRadio::Locomotion, false, 240},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.file);
    TSubjectData subject;
    const auto r = OpenIRRecording(subject, (kSamples / c.file).string(), kMouseBeamGeometry);
    ASSERT_TRUE(r.Ok()) << r.Message;
    EXPECT_EQ(r.Value.Info.Version, 0x10002u);
    EXPECT_EQ(subject.Header.Protocol, c.protocol);
    EXPECT_EQ(subject.RecordRate, 4);
    EXPECT_EQ(subject.RecordingSeconds, c.seconds);
    EXPECT_EQ(subject.Header.Subject, "Mouse 12");
    EXPECT_FALSE(subject.Header.MetalTop());
    const TProtocolMode mode = ProtocolModeFor(subject.Header.Protocol);
    EXPECT_EQ(mode.Radio, c.radio);
    EXPECT_EQ(mode.ShowsFreezing, c.freezing);
    const TBlockSize block = DefaultBlockSize(subject.RecordingSeconds, subject.Header.Protocol);
    EXPECT_EQ(block.Hours * 60 + block.Minutes + block.Seconds / 60, c.blockMinutes);
    const TRecordingTimes times = ComputeRecordingTimes(subject.Header, subject.RecordingSeconds);
    EXPECT_EQ(FormatDate(times.StartDate), "2026-03-16");
  }
}

// The days of the circadian sample cost 1.4 MB each at 4 records per
// second; it has a budget of its own.
TEST(IraSamples, AllSamplesTogetherStayUnderTwoMegabytesBesideTheCircadianOne) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples))
    if (entry.is_regular_file() && entry.path().filename() != "circadian.ira") bytes += entry.file_size();
  EXPECT_LT(bytes, 2u * 1024 * 1024);
  EXPECT_LT(std::filesystem::file_size(kSamples / "circadian.ira"), 5u * 1024 * 1024);
}

// Every recording of the other kinds in samples/, renamed .ira, is refused
// with a message that names it, and every .ira there still loads.
TEST(IraSamples, OtherKindsRenamedIraAreRefused) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("murovan-renamed-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  int others = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path sample = entry.path();
    SCOPED_TRACE(sample.filename().string());
    TSubjectData subject;
    if (sample.extension() == ".ira") {
      EXPECT_TRUE(OpenIRRecording(subject, sample.string(), kMouseBeamGeometry).Ok());
      continue;
    }
    const std::string renamed = sample.stem().string() + ".ira";
    std::filesystem::copy_file(sample, folder / renamed);
    const auto r = OpenIRRecording(subject, (folder / renamed).string(), kMouseBeamGeometry);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Message.rfind(renamed + ": ", 0), 0u) << r.Message;
    EXPECT_TRUE(subject.File.empty());
    ++others;
  }
  std::filesystem::remove_all(folder);
  EXPECT_GE(others, 5);  // water lick, foot fault, rotarod, tail suspension, piezo
}
