// Any bytes as an .ira recording: the header probe, the display reader and
// the group reader, what the window derives from a loaded header, and the
// analysis in each mode with every result table built from it. A file either
// loads or is refused with a message, and a refused file leaves the recording
// loaded before it as it was.
#include <cstdint>
#include <string>

#include "fixtures/IraWriter.h"
#include "ir/file/IRLoader.h"
#include "ir/file/RecordingTimes.h"
#include "ir/model/AnalysisWindow.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/LocomotionAnalysis.h"
#include "ir/model/ProtocolMode.h"
#include "ir/tables/ResultTables.h"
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

// The loaded recording analysed as the locomotion window would in each mode,
// with a block length of 1 to 16 minutes and a zone grid taken from the input.
void AnalyzeEveryMode(TSubjectData& s, const uint8_t* data, size_t size) {
  const uint8_t knob = size > 2 ? data[2] : 0;
  const int64_t windowRecords = int64_t(s.WindowLast) - s.WindowFirst;
  const int64_t analysisSeconds = s.RecordRate > 0 ? windowRecords / s.RecordRate : 0;
  for (const TAnalysisMode mode : {TAnalysisMode::Locomotion, TAnalysisMode::LightDark, TAnalysisMode::Social}) {
    TLocomotionOptions options;
    options.Mode = mode;
    options.Species = knob & 0x80 ? TSpecies::Rat : TSpecies::Mouse;
    options.ZoneGrid = {1 + (knob & 3), 1 + ((knob >> 2) & 3)};
    options.Blocks = PlanTimeBlocks(0, 1 + ((knob >> 4) & 7), 0, analysisSeconds, windowRecords, s.RecordRate);
    if (options.Blocks.Refusal != TBlockRefusal::None) continue;
    AnalyzeLocomotion(s, options);
    const TAnalysisSettings settings = SettingsOfAnalysis(s, 0, analysisSeconds, 0);
    FuzzCheck(settings.BlockCount == options.Blocks.Count, "every planned block is analysed");
    const int rows = BuildCompleteSummary(s, settings).RowCount();
    FuzzCheck(rows > 0 && BuildConciseSummary(s, settings).RowCount() == rows, "the summaries have their rows");
    FuzzCheck(BuildLightDarkSummary(s, settings, TLightDarkUnit::Minutes).RowCount() ==
                  BuildLightDarkSummary(s, settings, TLightDarkUnit::Percent).RowCount(),
              "both light-dark units have the same rows");
    BuildDataList(s, 1 + int(knob & 0x3F));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TLoadedBefore before;
  const std::string path = WriteFuzzFile("input.ira", data, size);

  const TIRResult<TIRFileInfo> probe = ProbeIRFile(path);
  const TIRResult<TIRLoaded> opened = OpenIRRecording(before.Subject, path, kMouseBeamGeometry);
  FuzzCheck(probe.Ok() == opened.Ok(), "the probe and the reader agree");
  if (!opened.Ok()) {
    FuzzCheck(opened.Message.rfind("input.ira: ", 0) == 0 && opened.Message.size() > 11,
              "a refusal names the file and says why");
    FuzzCheck(opened.Message == probe.Message, "the probe and the reader word it alike");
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
  AnalyzeEveryMode(group, data, size);
  before.Reload();
  return 0;
}
