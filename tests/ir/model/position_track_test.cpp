#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "fixtures/IrAnalysis.h"
#include "fixtures/IraWriter.h"
#include "ir/model/SubjectData.h"

namespace {

// A mouse frame of 8 X and 6 Y beams holding the given records.
TSubjectData Subject(const std::vector<TIraRecordBytes>& records) {
  TSubjectData s;
  s.FloorSensor.Setup(8, 8.0, 27.8, 6, 5.0, 24.0);
  s.StartX = 105;
  s.StartY = 65;
  s.RecordCount = int32_t(records.size());
  for (const auto& r : records) s.Records.push_back({r.X, r.Top, r.Y, 0});
  s.Points.resize(records.size());
  s.SetAnalysisWindow(0, s.RecordCount);
  s.SmoothHalfWindow = 0;
  return s;
}

double XAt(double beam) { return 8.0 + 27.8 * beam; }
double YAt(double mirroredBeam) { return 5.0 + 24.0 * mirroredBeam; }

TEST(PositionTrack, HoldRulesOfUndecodableRecords) {
  const uint8_t y1 = BeamByte({1});  // mirrored: 6 - 1 - 1 = 4
  TSubjectData s = Subject({
      {kNoBeam, kNoBeam, kNoBeam},   // 0: nothing decodes: the start point
      {BeamByte({2}), kNoBeam, y1},  // 1: decodes
      {BeamByte({4}), kNoBeam, kNoBeam},  // 2: Y fails: whole previous point
      {kNoBeam, kNoBeam, BeamByte({5})},  // 3: X fails: whole previous point
      {BeamByte({4}), kNoBeam, BeamByte({5})},  // 4: decodes
  });
  s.ComputePositions();
  const double expected[][2] = {{105, 65}, {XAt(2), YAt(4)}, {XAt(2), YAt(4)}, {XAt(2), YAt(4)}, {XAt(4), YAt(0)}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(s.PositionAt(size_t(i)).X, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(s.PositionAt(size_t(i)).Y, expected[i][1]) << i;
  }

  // One axis off: that axis is the start point, the other holds on its own.
  s.UseX = 0;
  s.ComputePositions();
  const double ys[] = {65, YAt(4), YAt(4), YAt(0), YAt(0)};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s.PositionAt(size_t(i)).X, 105) << i;
    EXPECT_DOUBLE_EQ(s.PositionAt(size_t(i)).Y, ys[i]) << i;
  }
  s.UseX = 1;
  s.UseY = 0;
  s.ComputePositions();
  const double xs[] = {105, XAt(2), XAt(4), XAt(4), XAt(4)};
  for (int i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(s.PositionAt(size_t(i)).X, xs[i]) << i;
    // Record 0 decodes no Y, but Y is off anyway: the start Y throughout.
    EXPECT_EQ(s.PositionAt(size_t(i)).Y, 65) << i;
  }
}

TEST(PositionTrack, WindowEdgesAreSmoothedLikeRecordingEdges) {
  // Still at beam 3 for 40 records; the window is records 10 to 29.
  TSubjectData s = Subject(std::vector<TIraRecordBytes>(40, {BeamByte({3}), kNoBeam, BeamByte({2})}));
  s.SmoothHalfWindow = 2;
  s.SetAnalysisWindow(10, 30);
  s.ComputePositions();
  for (int i = 10; i < 30; ++i) {
    EXPECT_NEAR(s.SmoothX[size_t(i)], XAt(3), 1e-9) << i;
    EXPECT_NEAR(s.SmoothY[size_t(i)], YAt(3), 1e-9) << i;
  }
  EXPECT_EQ(s.SmoothX[9], 0.0);
  EXPECT_EQ(s.SmoothX[30], 0.0);

  // Over the whole recording the moving average is the plain one.
  s.Records[20].X = BeamByte({7});
  s.SetAnalysisWindow(0, 40);
  s.ComputePositions();
  const double jump = XAt(7) - XAt(3);
  EXPECT_NEAR(s.SmoothX[18], XAt(3) + jump / 5, 1e-9);
  EXPECT_NEAR(s.SmoothX[22], XAt(3) + jump / 5, 1e-9);
  EXPECT_NEAR(s.SmoothX[0], XAt(3), 1e-9);
}

TEST(PositionTrack, EntryRecordIsTheFirstMove) {
  std::vector<TIraRecordBytes> track(12, {BeamByte({1}), kNoBeam, BeamByte({1})});
  TSubjectData still = Subject(track);
  still.ComputePositions();
  EXPECT_EQ(still.FindEntryRecord(), 12);  // never found: the record count

  track[7].Y = BeamByte({2});
  TSubjectData moving = Subject(track);
  moving.ComputePositions();
  EXPECT_EQ(moving.FindEntryRecord(), 7);
}

// A walk over the X and Y beams with records that do not decode on one axis
// or on both.
std::vector<TIraRecordBytes> Walk() {
  std::vector<TIraRecordBytes> walk;
  for (int k = 0; k < 40; ++k) {
    const uint8_t x = k % 7 == 0 ? kNoBeam : BeamByte({k % 8, (k + 1) % 8});
    const uint8_t y = k % 5 == 0 ? kNoBeam : BeamByte({(k / 3) % 6});
    walk.push_back({x, kNoBeam, y});
  }
  return walk;
}

// Every value of the track: decoded positions, then both smoothed tracks.
std::vector<double> TrackValues(const TSubjectData& s) {
  std::vector<double> values;
  for (size_t i = 0; i < s.Points.size(); ++i) {
    values.push_back(s.PositionAt(i).X);
    values.push_back(s.PositionAt(i).Y);
  }
  values.insert(values.end(), s.SmoothX.begin(), s.SmoothX.end());
  values.insert(values.end(), s.SmoothY.begin(), s.SmoothY.end());
  return values;
}

TEST(PositionTrack, UpdatePositionsRecomputesWhenAnInputDiffers) {
  struct Case {
    const char* name;
    void (*change)(TSubjectData&);
  };
  const Case cases[] = {
      {"X off", [](TSubjectData& s) { s.UseX = 0; }},
      {"Y off", [](TSubjectData& s) { s.UseY = 0; }},
      {"start X", [](TSubjectData& s) { s.StartX = 90; }},
      {"start Y", [](TSubjectData& s) { s.StartY = 40; }},
      {"window", [](TSubjectData& s) { s.SetAnalysisWindow(5, 30); }},
      {"smoothing", [](TSubjectData& s) { s.SmoothHalfWindow = 3; }},
      {"beam frame", [](TSubjectData& s) { s.FloorSensor.Setup(8, 30.0, 50.0, 6, 25.0, 32.0); }},
      {"beam counts", [](TSubjectData& s) { s.FloorSensor.Setup(6, 8.0, 27.8, 5, 5.0, 24.0); }},
      {"records of another file",
       [](TSubjectData& s) {
         std::vector<TRecord> other(s.Records.rbegin(), s.Records.rend());
         s.ReplaceRecords(std::move(other));
       }},
      {"another recording in the same buffer",
       [](TSubjectData& s) {
         std::vector<TRecord> buffer = std::move(s.Records);
         std::reverse(buffer.begin(), buffer.end());
         s.ReplaceRecords(std::move(buffer));
       }},
      {"fewer records", [](TSubjectData& s) { s.RecordCount = 25; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSubjectData s = Subject(Walk());
    s.SmoothHalfWindow = 2;
    s.ComputePositions();
    const std::vector<double> before = TrackValues(s);
    c.change(s);
    s.UpdatePositions();
    TSubjectData fresh = s;
    fresh.ComputePositions();
    EXPECT_EQ(TrackValues(s), TrackValues(fresh));
    EXPECT_NE(TrackValues(s), before);
  }
}

TEST(PositionTrack, UpdatePositionsKeepsATrackWhoseInputsAreUnchanged) {
  TSubjectData s = Subject(Walk());
  s.SmoothHalfWindow = 2;
  s.ComputePositions();
  const std::vector<double> computed = TrackValues(s);
  // Records changed in place are not seen: only a new computation reads them.
  s.Records[10] = {BeamByte({6}), kNoBeam, BeamByte({5})};
  s.UpdatePositions();
  EXPECT_EQ(TrackValues(s), computed);
  s.ComputePositions();
  EXPECT_NE(TrackValues(s), computed);
}

// The marks of a pass belong to the track it walked: a reader pairing them
// with a recomputed track would count moves and distances that track lacks.
TEST(PositionTrack, ANewTrackCarriesNoMarksOfTheLastPass) {
  TSubjectData s = Subject(SimulatedAnimal(2400, 5));
  s.RecordRate = 4;
  s.SmoothHalfWindow = 2;
  AnalyzeMouseCage(s, 60, 600);
  const auto marks = [&s] {
    int moved = 0, rearing = 0;
    for (size_t i = 0; i < s.Points.size(); ++i) {
      const TDataPoint p = s.PointAt(i);
      moved += p.Moved != 0 || p.Distance != 0.0;
      rearing += p.Rearing != 0;
    }
    return std::pair{moved, rearing};
  };
  ASSERT_GT(marks().first, 0);
  ASSERT_GT(marks().second, 0);
  s.SmoothHalfWindow = 3;
  s.UpdatePositions();
  EXPECT_EQ(marks(), std::pair(0, 0));
}

// With no axis in use the decoded positions stay as they were and the
// smoothed tracks are 0.
TEST(PositionTrack, NoAxisKeepsThePositions) {
  TSubjectData s = Subject(Walk());
  s.ComputePositions();
  const T2DPoint at7 = s.PositionAt(7);
  s.UseX = s.UseY = 0;
  s.StartX = 1;
  s.UpdatePositions();
  EXPECT_EQ(s.PositionAt(7).X, at7.X);
  EXPECT_EQ(s.PositionAt(7).Y, at7.Y);
  for (double v : s.SmoothX) EXPECT_EQ(v, 0.0);
}

}  // namespace
