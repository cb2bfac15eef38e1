// Putting a read recording into the model when memory runs out: each
// allocation can be refused in turn.
#include <gtest/gtest.h>

#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "fixtures/IraWriter.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRFileReader.h"
#include "ir/file/IRLoader.h"
#include "support/RefusedAllocations.h"

namespace {

// Everything of a loaded recording that loading another one replaces.
struct TLoadedState {
  std::string File, Subject;
  int64_t FileSize = 0;
  // records, rate, seconds, slots, window first and last, floor and top X beams
  std::vector<int32_t> Counts;
  std::vector<double> BeamsFirstX;  // floor and top
  std::vector<uint8_t> RecordBytes;
  std::vector<double> Track;  // decoded positions, then both smoothed tracks
  std::vector<bool> SlotFlags;
  uint64_t RecordsGeneration = 0;
  std::optional<TTrackKey> TrackComputedFrom;

  bool operator==(const TLoadedState&) const = default;
};

TLoadedState StateOf(const TSubjectData& s) {
  TLoadedState state;
  state.File = s.File;
  state.Subject = s.Header.Subject;
  state.FileSize = s.FileSize;
  state.Counts = {s.RecordCount, s.RecordRate, s.RecordingSeconds, s.SlotCount, s.WindowFirst, s.WindowLast,
                  s.FloorSensor.XCount, s.TopSensor.XCount};
  state.BeamsFirstX = {s.FloorSensor.FirstX, s.TopSensor.FirstX};
  for (const TRecord& r : s.Records) state.RecordBytes.insert(state.RecordBytes.end(), {r.X, r.Top, r.Y, r.Unused});
  for (size_t i = 0; i < s.Points.size(); ++i) {
    state.Track.push_back(s.PositionAt(i).X);
    state.Track.push_back(s.PositionAt(i).Y);
  }
  state.Track.insert(state.Track.end(), s.SmoothX.begin(), s.SmoothX.end());
  state.Track.insert(state.Track.end(), s.SmoothY.begin(), s.SmoothY.end());
  state.SlotFlags = s.SlotFlags;
  state.RecordsGeneration = s.RecordsGeneration;
  state.TrackComputedFrom = s.TrackComputedFrom;
  return state;
}

// Each allocation the commit makes is refused in turn: until the commit
// succeeds, the recording loaded before stays whole, track included.
TEST(IraCommit, ARefusedAllocationLeavesTheLoadedRecordingWhole) {
  TIrTestFolder folder;
  TIraFixture shorter, longer;
  shorter.Records = SimulatedAnimal(400, 1);
  longer.Records = SimulatedAnimal(4000, 2);  // outgrows every buffer of the shorter one
  longer.Subject = "a subject named past any short-string buffer";
  shorter.Write(folder.Path("shorter.ira"));
  longer.Write(folder.Path("longer.ira"));
  TSubjectData s;
  ASSERT_TRUE(OpenIRRecording(s, folder.Path("shorter.ira"), kMouseBeamGeometry).Ok());
  const TLoadedState loaded = StateOf(s);
  const TIRResult<TIRRecording> read = ReadIRFile(folder.Path("longer.ira"));
  ASSERT_TRUE(read.Ok());

  int64_t refused = 0;
  for (;; ++refused) {
    TIRRecording recording = read.Value;
    refused_allocations::AllocationsBeforeRefusal = refused;
    try {
      CommitIRRecording(s, std::move(recording), kRatBeamGeometry, true);
      refused_allocations::AllocationsBeforeRefusal = -1;
      break;
    } catch (const std::bad_alloc&) {
      refused_allocations::AllocationsBeforeRefusal = -1;
    }
    ASSERT_TRUE(StateOf(s) == loaded) << "allocation " << refused << " refused";
  }
  // The track's buffers at least were allocated anew.
  EXPECT_GE(refused, 3);
  EXPECT_EQ(s.File, folder.Path("longer.ira"));
  EXPECT_EQ(s.RecordCount, 4000);
  EXPECT_EQ(s.FloorSensor.FirstX, kRatBeamGeometry.FirstX);
  EXPECT_EQ(s.RecordsGeneration, loaded.RecordsGeneration + 1);
}

}  // namespace
