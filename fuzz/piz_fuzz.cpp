// Any bytes as a .piz recording: the loader, the file information and the
// load sequence's automatic scoring. A file either loads or is refused with a
// message, and a refused file leaves the recording loaded before it as it was.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fixtures/PiezoFixtures.h"
#include "sleep/file/PiezoFileInfo.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/AutoScore.h"
#include "support/FuzzFile.h"

namespace {

struct TLoadedBefore {
  std::string Path;
  TPiezoReader Reader;
  TPiezoHeader Header;
  TPFile File;
  int32_t Version = 0;
  TLoadedBefore() {
    TPiezoFixture f;
    f.Rate = 10;
    f.Subject = "Before";
    for (int i = 0; i < 250; ++i) f.Samples.push_back(int16_t(i % 7 - 3));
    Path = FuzzScratchFolder() + "/before.piz";
    WritePiezoFile(Path, f);
    Reload();
  }
  void Reload() { FuzzCheck(Reader.Load(Path, Header, File, Version).Loaded, "the good file loads"); }
  bool Unchanged() const {
    return Version == 0x10002 && Header.Subject == "Before" && Header.SamplesPerSecond == 10 &&
           File.SampleCount == 250 && File.EpochCount == 2 && File.RawSamples.size() == 250 + 10 * 1800 &&
           File.RawSamples[249] == int8_t(249 % 7 - 3);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TLoadedBefore before;
  static TScores scores;
  const std::string path = WriteFuzzFile("input.piz", data, size);

  const TPiezoLoadResult result = before.Reader.Load(path, before.Header, before.File, before.Version);
  if (!result.Loaded) {
    FuzzCheck(!result.Message.empty(), "a refusal says why");
    FuzzCheck(before.Unchanged(), "a refused file leaves the loaded recording");
    return 0;
  }
  const TPFile& f = before.File;
  FuzzCheck(f.SampleCount >= 0 && f.SamplesPerEpoch >= 1 && f.EpochCount == f.SampleCount / f.SamplesPerEpoch,
            "counts follow from the samples");
  FuzzCheck(f.RawSamples.size() == f.Samples.size() && f.RawSamples.size() >= size_t(f.SampleCount),
            "both sample vectors hold the recording");
  const int64_t offset = PiezoHeaderLength(before.Version);
  const int bytesPerSample = before.Header.BytesPerSample;
  FuzzCheck(offset + int64_t(f.SampleCount) * bytesPerSample <= int64_t(size), "samples lie within the file");
  for (int i = 0; i < f.SampleCount; ++i) {
    // A two-byte sample keeps its high byte.
    const uint8_t byte = data[offset + int64_t(i) * bytesPerSample + bytesPerSample - 1];
    FuzzCheck(f.RawSamples[size_t(i)] == int8_t(byte) && f.Samples[size_t(i)] == float(int8_t(byte)),
              "samples are the file's bytes");
  }
  const size_t padding = std::min<size_t>(f.RawSamples.size() - size_t(f.SampleCount), 4096);
  for (size_t i = size_t(f.SampleCount); i < size_t(f.SampleCount) + padding; ++i)
    FuzzCheck(f.RawSamples[i] == 0 && f.Samples[i] == 0.0f, "the padding is silent");
  MakePiezoFileInfo(path, before.Header, f, before.Version);
  ScoreLoadedRecording(scores, before.File, before.Header.SamplesPerSecond, path + ".psf");
  for (int e = 0; e < f.EpochCount; ++e)
    FuzzCheck(scores.States[size_t(e)] == kWake || scores.States[size_t(e)] == kSleep, "every epoch is scored");
  before.Reload();
  return 0;
}
