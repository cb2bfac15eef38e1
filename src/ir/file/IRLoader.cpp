#include "ir/file/IRLoader.h"

#include <algorithm>

#include "common/LargeBuffer.h"

namespace {

TIRResult<TIRLoaded> Load(TSubjectData& s, const std::string& path, const TBeamGeometry& g, bool topFrameToo) {
  TIRResult<TIRRecording> read = ReadIRFile(path);
  TIRResult<TIRLoaded> r;
  if (!read.Ok()) {
    r.Error = read.Error;
    r.Message = std::move(read.Message);
    return r;
  }
  r.Value = CommitIRRecording(s, std::move(read.Value), g, topFrameToo);
  return r;
}

}  // namespace

TIRLoaded CommitIRRecording(TSubjectData& s, TIRRecording&& rec, const TBeamGeometry& g, bool topFrameToo) {
  const IRFileHeader& h = rec.Info.Header;
  s.File = rec.Path;
  s.FileSize = rec.Info.FileSize;
  s.Header = h;
  s.DataBytes = rec.Info.FileSize - rec.Info.RecordOffset;
  s.BytesPerRecord = h.BitsPerRecord / 8;
  s.RecordCount = rec.Info.RecordCount;
  s.RecordRate = h.RecordRate;
  s.RecordingSeconds = rec.Info.RecordingSeconds;
  PlaceHeaderBeams(s, g, topFrameToo);
  s.Records = std::move(rec.Records);
  ResizeLarge(s.Points, size_t(s.RecordCount));
  std::fill(s.Points.begin(), s.Points.end(), TTrackEntry{});
  s.PositionTable = TPositionTable{};
  s.SetSlotCount(s.RecordingSeconds / s.SlotSeconds + 1);
  s.SetAnalysisWindow(0, s.RecordCount);
  s.ComputePositions();
  TIRLoaded loaded;
  loaded.Info = std::move(rec.Info);
  return loaded;
}

void PlaceHeaderBeams(TSubjectData& s, const TBeamGeometry& g, bool topFrameToo) {
  const IRFileHeader& h = s.Header;
  s.FloorSensor.Setup(h.XBeamCount, g.FirstX, g.PitchX, h.YBeamCount, g.FirstY, g.PitchY);
  if (topFrameToo) s.TopSensor.Setup(h.XBeamCount, g.FirstX, g.PitchX, h.YBeamCount, g.FirstY, g.PitchY);
}

TIRResult<TIRLoaded> OpenIRRecording(TSubjectData& subject, const std::string& path, const TBeamGeometry& geometry) {
  return Load(subject, path, geometry, true);
}

TIRResult<TIRLoaded> LoadIRRecordingForGroup(TSubjectData& subject, const std::string& path,
                                             const TBeamGeometry& geometry, int32_t delaySeconds,
                                             int32_t endSeconds) {
  TIRResult<TIRLoaded> r = Load(subject, path, geometry, false);
  if (!r.Ok()) return r;
  r.Value.EntryRecord = subject.FindEntryRecord();
  subject.SetAnalysisWindow(int64_t(delaySeconds) * subject.RecordRate + r.Value.EntryRecord,
                            int64_t(endSeconds) * subject.RecordRate);
  return r;
}
