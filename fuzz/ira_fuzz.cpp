// Any bytes as an .ira recording: the header probe, the display reader and
// the group reader, and what the window derives from a loaded header. A file
// either loads or is refused with a message, and a refused file leaves the
// recording loaded before it as it was.
#include <cstdint>
#include <string>

#include "fixtures/IraWriter.h"
#include "ir/file/AnalysisWindow.h"
#include "ir/file/BlockSizeRule.h"
#include "ir/file/IRLoader.h"
#include "ir/file/ProtocolMode.h"
#include "ir/file/RecordingTimes.h"
#include "support/FuzzFile.h"

namespace {

// A small recording that stays loaded between inputs.
struct TLoadedBefore {
  std::string Path;
  TSubjectData Subject;
  TLoadedBefore() {
    TIraFixture f;
    f.Records = SimulatedAnimal(40, 7);
    Path = FuzzScratchFolder() + "/before.ira";
    f.Write(Path);
    Reload();
  }
  void Reload() { FuzzCheck(OpenIRRecording(Subject, Path, kMouseBeamGeometry).Ok(), "the good file loads"); }
  bool Unchanged() const {
    return Subject.File == Path && Subject.RecordCount == 40 && Subject.Records.size() == 40 &&
           Subject.Points.size() == 40 && Subject.SmoothX.size() == 40;
  }
};

void UseHeader(const TIRFileInfo& info) {
  const TRecordingTimes times = ComputeRecordingTimes(info.Header, info.RecordingSeconds);
  FuzzCheck(FormatDate(times.EndDate).size() >= 10 && FormatClock(times.EndTime).size() == 8,
            "recording times are formatted");
  DefaultBlockSize(info.RecordingSeconds, info.Header.Protocol);
  ProtocolModeFor(info.Header.Protocol);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TLoadedBefore before;
  const std::string path = WriteFuzzFile("input.ira", data, size);

  const TIRResult<TIRFileInfo> probe = ProbeIRFile(path);
  const TIRResult<TIRLoaded> opened = OpenIRRecording(before.Subject, path, kMouseBeamGeometry);
  FuzzCheck(probe.Ok() == opened.Ok(), "the probe and the reader agree");
  if (!opened.Ok()) {
    FuzzCheck(!opened.Message.empty(), "a refusal says why");
    FuzzCheck(before.Unchanged(), "a refused file leaves the loaded recording");
    return 0;
  }
  const TSubjectData& s = before.Subject;
  FuzzCheck(s.Records.size() == size_t(s.RecordCount) && s.SmoothX.size() == size_t(s.RecordCount) &&
                s.SmoothY.size() == size_t(s.RecordCount),
            "one point per record");
  const int64_t offset = opened.Value.Info.RecordOffset;
  FuzzCheck(offset + 4 * int64_t(s.RecordCount) <= int64_t(size), "records lie within the file");
  for (size_t i = 0; i < s.Records.size(); ++i) {
    const uint8_t* bytes = data + offset + 4 * int64_t(i);
    const TRecord& r = s.Records[i];
    FuzzCheck(r.X == bytes[0] && r.Top == bytes[1] && r.Y == bytes[2], "records are the file's bytes");
  }
  UseHeader(opened.Value.Info);
  const TAnalysisWindowCheck window =
      CheckAnalysisWindow(TAnalysisRangeControls{}, s.RecordRate, s.RecordCount, 0, false);
  FuzzCheck(window.Fits(), "an empty window fits");

  // The group reader, with a delay and an end taken from the input.
  TSubjectData group;
  const int32_t delay = size > 0 ? data[0] : 0;
  const int32_t end = size > 1 ? delay + data[1] * 60 : delay;
  const TIRResult<TIRLoaded> loaded = LoadIRRecordingForGroup(group, path, kRatBeamGeometry, delay, end);
  FuzzCheck(loaded.Ok(), "the group reader takes what the display reader took");
  FuzzCheck(0 <= group.WindowFirst && group.WindowFirst <= group.WindowLast && group.WindowLast <= group.RecordCount,
            "the group window lies within the records");
  before.Reload();
  return 0;
}
