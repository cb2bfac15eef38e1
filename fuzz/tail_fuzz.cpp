// Any bytes as a tail-suspension recording (.sgg): the family's reader, the
// signal decoder, the immobility analysis, the result table and the trace.
// A file either loads or is refused with a message naming it; a refused file
// leaves the signal loaded before as it was, and a loaded signal is the
// file's samples times its scale.
#include <cstdint>
#include <string>

#include "common/LittleEndian.h"
#include "events/tail/TailFile.h"
#include "events/tail/TailParameters.h"
#include "events/tail/TailTables.h"
#include "events/tail/TailTrace.h"
#include "fixtures/EventFiles.h"
#include "support/FuzzFile.h"

namespace {

struct TLoadedBefore {
  std::string Path;
  TData Data;
  TTailFile File;
  TLoadedBefore() {
    TEventFileFixture f;
    f.Type = 'T';
    f.SamplesPerSecond = 100;
    f.BytesPerSample = 2;
    f.Subject = "Before";
    f.Samples.assign(6000, 7);
    Path = FuzzScratchFolder() + "/before.sgg";
    WriteEventFile(Path, f);
    Reload();
  }
  void Reload() { FuzzCheck(LoadTailFile(Path, Data, File).Read(), "the good file loads"); }
  bool Unchanged() const {
    return Data.Samples.size() == 6000 && Data.Samples[5999] == 7 && Data.DataLength == 6000 &&
           Data.RecordingSeconds == 60 && File.Header.Subject == "Before";
  }
};

void Analyse(TData& data, const char* start, int32_t length) {
  const TTailParameters p = ReadTailParameters({start, length, 5, 2000}, data.RecordingSeconds);
  if (!p.Problem.empty()) return;
  FuzzCheck(p.AnalysisLength >= 60 && p.StartSecond + p.AnalysisLength <= data.RecordingSeconds,
            "the analysis lies within the recording");
  ApplyTailParameters(p, kTailSampleRate, data);
  data.AnalyzeImmobility();
  FuzzCheck(data.TotalInactive >= 0 && data.TotalInactive <= data.AnalysisLength + 0.5f,
            "immobility fits in the analysis");
  BuildTailResults(data);
  const TTraceLayout layout = TailTraceLayout(640, 480, data.BlockCount);
  for (const TTracePoint& point : TailTracePolyline(data, layout))
    FuzzCheck(point.X >= layout.X0 && point.X <= layout.X0 + layout.PlotWidth, "the trace stays in the plot");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TLoadedBefore before;
  const std::string path = WriteFuzzFile("input.sgg", data, size);
  const TEventReadResult result = LoadTailFile(path, before.Data, before.File);
  if (!result.Read()) {
    FuzzCheck(result.Message.rfind("input.sgg: ", 0) == 0, "a refusal names the file");
    FuzzCheck(before.Unchanged(), "a refused file leaves the loaded signal");
    return 0;
  }
  const size_t count = (size - kEventBodyOffset) / 2;
  FuzzCheck(before.Data.Samples.size() == count && count > 0, "every sample is loaded");
  const float scale = before.File.Header.Scale;
  for (size_t i = 0; i < count; ++i)
    FuzzCheck(before.Data.Samples[i] == int16_t(ReadU16(data + kEventBodyOffset + 2 * i)) * double(scale),
              "samples are the file's bytes times the scale");
  FuzzCheck(before.Data.RecordingSeconds == int32_t((count + 99) / 100), "the length is the signal's");
  Analyse(before.Data, "0", 240);
  Analyse(before.Data, "120", 1200);
  before.Reload();
  return 0;
}
