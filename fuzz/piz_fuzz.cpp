// Any bytes as a .piz recording: the main window's probe, the loader, the file
// information, the load sequence's automatic scoring and the raw-data viewer's
// last page and trace of each signal. A file either loads or is refused with a
// message, and a refused file leaves the recording loaded before it as it was.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/LittleEndian.h"
#include "fixtures/PiezoFixtures.h"
#include "sleep/file/PiezoFileInfo.h"
#include "sleep/file/PiezoProbe.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/AutoScore.h"
#include "sleep/viewer/ExpandedTrace.h"
#include "sleep/viewer/PageEnvelope.h"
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
           File.RawSamples[249] == int8_t(249 % 7 - 3) && File.Shown == TShownSignal::Raw &&
           File.PaddingShown == TShownSignal::Raw;
  }
};

// The probe reads what the bytes say, and agrees with the loader on every
// file the loader takes.
TPiezoProbe CheckProbe(const std::string& path, const uint8_t* data, size_t size) {
  const TPiezoProbe probe = ProbePiezoFile(path);
  FuzzCheck(probe.LeadBlockRead == (size >= size_t(kPiezoLeadBlockSize)), "the lead block is read when present");
  if (!probe.LeadBlockRead) return probe;
  FuzzCheck(probe.Version == ReadI32(data + 4), "the version is the lead block's second word");
  const int headerLength = PiezoHeaderLength(probe.Version);
  FuzzCheck(probe.HeaderRead == (headerLength > 0 && size >= size_t(headerLength)), "the header is read when whole");
  if (probe.HeaderRead) FuzzCheck(probe.Type == char(data[kPiezoLeadBlockSize]), "the type is the header's first byte");
  return probe;
}

// The viewer's last page and the trace around the last epochs, drawn from the
// recording as the viewer draws them, equal those drawn from the shown signal
// derived whole (up to past the last epoch, all that either reads).
void CheckLastPictures(const TPFile& f, const char* property) {
  const int perEpoch = f.SamplesPerEpoch, n = f.EpochCount;
  const std::vector<float> whole = f.ShownSamples(0, (int64_t(n) + 1) * perEpoch);
  const int page = LastPage(n);
  const TPageEnvelope drawn = PageEnvelope(f, perEpoch, n, page), expected = PageEnvelope(whole, perEpoch, n, page);
  FuzzCheck(drawn.Max == expected.Max && drawn.Min == expected.Min, property);
  for (int epoch : {n - 1, n})
    FuzzCheck(ExpandedTrace(f, perEpoch, n, epoch, 1200) == ExpandedTrace(whole, perEpoch, n, epoch, 1200), property);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TLoadedBefore before;
  static TScores scores;
  const std::string path = WriteFuzzFile("input.piz", data, size);

  const TPiezoProbe probe = CheckProbe(path, data, size);
  const TPiezoLoadResult result = before.Reader.Load(path, before.Header, before.File, before.Version);
  if (!result.Loaded) {
    FuzzCheck(!result.Message.empty(), "a refusal says why");
    FuzzCheck(before.Unchanged(), "a refused file leaves the loaded recording");
    return 0;
  }
  FuzzCheck(probe.HeaderRead && probe.Version == before.Version, "a loaded file passes the probe");
  if (before.Version != kPiezoVersionOld) FuzzCheck(probe.Type == before.Header.Type, "probe and loader read one type");
  const TPFile& f = before.File;
  FuzzCheck(f.SampleCount >= 0 && f.SamplesPerEpoch >= 1 && f.EpochCount == f.SampleCount / f.SamplesPerEpoch,
            "counts follow from the samples");
  FuzzCheck(f.RawSamples.size() >= size_t(f.SampleCount), "the samples hold the recording");
  FuzzCheck(f.Shown == TShownSignal::Raw && f.PaddingShown == TShownSignal::Raw, "a loaded file shows its samples");
  const int64_t offset = PiezoHeaderLength(before.Version);
  const int bytesPerSample = before.Header.BytesPerSample;
  FuzzCheck(offset + int64_t(f.SampleCount) * bytesPerSample <= int64_t(size), "samples lie within the file");
  const size_t padding = std::min<size_t>(f.RawSamples.size() - size_t(f.SampleCount), 4096);
  const std::vector<float> shown = f.ShownSamples(0, f.SampleCount + int64_t(padding));
  for (int i = 0; i < f.SampleCount; ++i) {
    // A two-byte sample keeps its high byte.
    const uint8_t byte = data[offset + int64_t(i) * bytesPerSample + bytesPerSample - 1];
    FuzzCheck(f.RawSamples[size_t(i)] == int8_t(byte) && shown[size_t(i)] == float(int8_t(byte)),
              "samples are the file's bytes");
  }
  for (size_t i = size_t(f.SampleCount); i < size_t(f.SampleCount) + padding; ++i)
    FuzzCheck(f.RawSamples[i] == 0 && shown[i] == 0.0f, "the padding is silent");
  CheckLastPictures(f, "the raw samples are drawn as they are");
  MakePiezoFileInfo(path, before.Header, f, before.Version);
  ScoreLoadedRecording(scores, before.File, before.Header.SamplesPerSecond, path + ".psf");
  for (int e = 0; e < f.EpochCount; ++e)
    FuzzCheck(scores.States[size_t(e)] == kWake || scores.States[size_t(e)] == kSleep, "every epoch is scored");
  CheckLastPictures(f, "the activity is drawn as it is");
  before.File.ConvertSamples();
  CheckLastPictures(f, "the converted signal is drawn as it is");
  before.Reload();
  return 0;
}
