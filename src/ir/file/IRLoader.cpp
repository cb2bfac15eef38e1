/*
 * Reads a recording and moves it into a subject only when the read succeeded, so a refused file
 * leaves the subject untouched. CommitIRRecording first allocates everything the new recording
 * needs into locals. It then moves those into the subject and rebuilds slots, the analysis window
 * and positions, in that order. The group loader then narrows the window, starting from the entry
 * record it finds after the commit.
 */
#include "ir/file/IRLoader.h"

#include <algorithm>
#include <utility>
#include <vector>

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
  // Everything the new recording needs allocated is taken while the loaded
  // one is still whole, so a failed allocation leaves it as it was; what
  // follows only moves the new recording in and fills storage of its size.
  const size_t n = size_t(std::max(rec.Info.RecordCount, 0));
  // Gives one slot per SlotSeconds plus one for the partial tail: 10 seconds at 4-second slots
  // gives 10/4+1 = 3 slots.
  const int32_t slots = rec.Info.RecordingSeconds / s.SlotSeconds + 1;
  IRFileHeader header = rec.Info.Header;
  // Takes copies, so PlaceBeams fills sensors the subject does not see yet. Without topFrameToo,
  // the top copy goes back unchanged.
  TSensor floor = s.FloorSensor, top = s.TopSensor;
  PlaceBeams(floor, header, g);
  if (topFrameToo) PlaceBeams(top, header, g);
  std::vector<TTrackEntry> points = LargeStorageFor(s.Points, n);
  std::vector<double> smoothX = LargeStorageFor(s.SmoothX, n), smoothY = LargeStorageFor(s.SmoothY, n);
  s.SlotFlags.reserve(size_t(std::max(slots, 0)));

  s.File = std::move(rec.Path);
  s.FileSize = rec.Info.FileSize;
  s.Header = std::move(header);
  s.DataBytes = rec.Info.FileSize - rec.Info.RecordOffset;
  s.BytesPerRecord = s.Header.BitsPerRecord / 8;
  s.RecordCount = rec.Info.RecordCount;
  s.RecordRate = s.Header.RecordRate;
  s.RecordingSeconds = rec.Info.RecordingSeconds;
  s.FloorSensor = std::move(floor);
  s.TopSensor = std::move(top);
  s.ReplaceRecords(std::move(rec.Records));
  ResizeInStorage(s.Points, std::move(points), n);
  // Every track entry starts empty before ComputePositions fills it.
  std::fill(s.Points.begin(), s.Points.end(), TTrackEntry{});
  ResizeInStorage(s.SmoothX, std::move(smoothX), n);
  ResizeInStorage(s.SmoothY, std::move(smoothY), n);
  s.PositionTable = TPositionTable{};
  s.SetSlotCount(slots);
  s.SetAnalysisWindow(0, s.RecordCount);
  s.ComputePositions();
  TIRLoaded loaded;
  loaded.Info = std::move(rec.Info);
  return loaded;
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
  // Moves the window start past the entry by the delay in records. For example, 5 s at 4 records
  // per second with entry record 12 gives 32. The products are taken in int64 so large second
  // counts cannot overflow int32.
  subject.SetAnalysisWindow(int64_t(delaySeconds) * subject.RecordRate + r.Value.EntryRecord,
                            int64_t(endSeconds) * subject.RecordRate);
  return r;
}
