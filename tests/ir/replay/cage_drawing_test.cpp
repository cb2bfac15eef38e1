// What the cage drawing draws: trace, dots, replay position, beam markers
// and zones, in pixels of a known chart scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixtures/IraWriter.h"
#include "ir/file/IRLoader.h"
#include "ir/model/SubjectData.h"
#include "ir/replay/BeamMarkers.h"
#include "ir/replay/CageAxes.h"
#include "ir/replay/ReplayMarker.h"
#include "ir/replay/TracePicture.h"
#include "ir/replay/ZoneOverlay.h"
#include "ir/IrTestFiles.h"
#include "ir/TrackPositions.h"

namespace {

// 10 pixels per cm, the origin at pixel (50, 200), y up; rounded so that the
// expected pixels do not hang on the last bit of a product.
const TCageMap kMap{[](double x) { return int(std::lround(50 + 10 * x)); },
                    [](double y) { return int(std::lround(200 - 10 * y)); }};

// A subject at 4 records per second whose decoded positions are the given
// ones (mm) and whose smoothed positions lie 10 mm further right.
TSubjectData Track(const std::vector<T2DPoint>& mm) {
  TSubjectData s;
  s.RecordRate = 4;
  s.RecordCount = int32_t(mm.size());
  s.Records.assign(mm.size(), TRecord{});
  PlaceTrack(s, mm);
  for (size_t k = 0; k < mm.size(); ++k) {
    s.SmoothX.push_back(mm[k].X + 10);
    s.SmoothY.push_back(mm[k].Y);
  }
  s.FloorSensor.Setup(8, 8.0, 27.8, 6, 5.0, 24.0);
  s.TopSensor.Setup(8, 8.0, 27.8, 0, 5.0, 24.0);
  return s;
}

std::vector<T2DPoint> Line(size_t n) {
  std::vector<T2DPoint> mm;
  for (size_t k = 0; k < n; ++k) mm.push_back({double(k), 50});
  return mm;
}

const T2DPoint A{10, 10}, B{20, 10}, C{20, 20};

TEST(TracePicture, EachJoinedPairOfPixelsOnce) {
  const TSubjectData s = Track({A, B, A, B, A, C, C, C, B});
  const TPixel a{60, 190}, b{70, 190}, c{70, 180};
  struct Case {
    const char* name;
    TRecordRange range;
    std::vector<TPixelSegment> expected;
  } cases[] = {
      {"whole track", {0, 9}, {{a, b}, {a, c}, {c, b}}},
      {"from record 4", {4, 9}, {{a, c}, {c, b}}},
      {"one record draws no line", {5, 6}, {}},
      {"empty range", {3, 3}, {}},
      {"range past the records", {7, 100}, {{c, b}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(TraceSegments(s, k.range, TTrackSource::Raw, kMap), k.expected);
  }
}

TEST(TracePicture, RawOrSmoothedPositions) {
  const TSubjectData s = Track({A, B});
  EXPECT_EQ(TraceSegments(s, {0, 2}, TTrackSource::Raw, kMap),
            (std::vector<TPixelSegment>{{{60, 190}, {70, 190}}}));
  EXPECT_EQ(TraceSegments(s, {0, 2}, TTrackSource::Smoothed, kMap),
            (std::vector<TPixelSegment>{{{70, 190}, {80, 190}}}));
}

TEST(TracePicture, OneDotPerPixelReached) {
  const TSubjectData s = Track({A, B, A, B, A, C, C, C, B});
  EXPECT_EQ(TraceDots(s, {0, 9}, TTrackSource::Raw, kMap),
            (std::vector<TPixel>{{60, 190}, {70, 190}, {70, 180}}));
  EXPECT_EQ(TraceDots(s, {5, 8}, TTrackSource::Raw, kMap), (std::vector<TPixel>{{70, 180}}));
}

TEST(TracePicture, AWeekOfPacingDrawsOneLine) {
  // A week at 4 records per second pacing between two points 1 cm apart on
  // the screen: 2.4 million records, one line, two dots.
  std::vector<T2DPoint> mm(2419200);
  for (size_t k = 0; k < mm.size(); ++k) mm[k] = k % 2 ? B : A;
  const TSubjectData s = Track(mm);
  EXPECT_EQ(TraceSegments(s, {0, int64_t(mm.size())}, TTrackSource::Raw, kMap).size(), 1u);
  EXPECT_EQ(TraceDots(s, {0, int64_t(mm.size())}, TTrackSource::Raw, kMap).size(), 2u);
}

TEST(ReplayMarker, TrailingTraceAndHeadAtKnownPositions) {
  // Record k at x = k mm, y = 50 mm: pixel (50 + k, 150).
  TSubjectData s = Track(Line(100));
  s.Records[49].Top = BeamByte({0});
  s.Records[49].X = BeamByte({2, 3});
  s.Records[49].Y = BeamByte({5});
  struct Case {
    const char* name;
    int64_t record;
    TRecordRange range;
    int32_t trailing;
    int firstPath, pathLength;
    bool head;
  } cases[] = {
      {"10 s trail of 40 records", 10, {0, 100}, 10, 10, 40, true},
      {"near the end it shortens and loses its head", 80, {0, 100}, 10, 80, 20, false},
      {"records before the range are skipped", 0, {20, 100}, 10, 20, 20, true},
      {"head exactly at the range's last record", 60, {0, 100}, 10, 60, 40, true},
      {"one second", 49, {0, 100}, 1, 49, 4, true},
      {"no trailing length draws nothing", 10, {0, 100}, 0, 0, 0, false},
      {"a record outside the recording", 500, {0, 100}, 10, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TReplayMarker m = ReplayMarker(s, c.record, c.range, c.trailing, TTrackSource::Raw, false, kMap);
    EXPECT_EQ(m.Start.has_value(), c.record < 100);
    if (m.Start) {
      EXPECT_EQ(*m.Start, (TPixel{50 + int(c.record), 150}));
    }
    ASSERT_EQ(int(m.Path.size()), c.pathLength);
    if (c.pathLength) {
      EXPECT_EQ(m.Path.front(), (TPixel{50 + c.firstPath, 150}));
      EXPECT_EQ(m.Path.back(), (TPixel{50 + c.firstPath + c.pathLength - 1, 150}));
    }
    EXPECT_EQ(m.Head.has_value(), c.head);
    if (m.Head) {
      EXPECT_EQ(m.Head->Centre, m.Path.back());
    }
  }
  const TReplayMarker m = ReplayMarker(s, 10, {0, 100}, 10, TTrackSource::Raw, false, kMap);
  ASSERT_TRUE(m.Head);
  EXPECT_TRUE(m.Head->Rearing);
  EXPECT_EQ(m.Head->Beams.FloorX, (std::array<int32_t, 8>{0, 0, 1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(m.Head->Beams.FloorY, (std::array<int32_t, 8>{0, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_EQ(m.Head->Beams.TopX, (std::array<int32_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ReplayMarker, RearingColourFollowsTheEnabledTopBeams) {
  TSubjectData s = Track(Line(4));
  struct Case {
    const char* name;
    uint8_t top;
    bool metalTop;
    int disabled;  // -1: all enabled
    bool rearing;
  } cases[] = {
      {"no top beam", kNoBeam, false, -1, false},
      {"top beam 0", BeamByte({0}), false, -1, true},
      {"top beam 3", BeamByte({3}), false, -1, true},
      {"top beam 3 sees the metal lid", BeamByte({3}), true, -1, false},
      {"top beam 2 under a metal top", BeamByte({2}), true, -1, true},
      {"a disabled beam", BeamByte({6}), false, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.TopSensor.Enabled.fill(1);
    if (c.disabled >= 0) s.TopSensor.Enabled[size_t(c.disabled)] = 0;
    s.Records[3].Top = c.top;
    const TReplayMarker m = ReplayMarker(s, 0, {0, 4}, 1, TTrackSource::Raw, c.metalTop, kMap);
    ASSERT_TRUE(m.Head);
    EXPECT_EQ(m.Head->Rearing, c.rearing);
    EXPECT_EQ(s.TopSensor.Enabled[3], 1);  // the drawing changes no analysis setting
  }
}

TEST(BeamMarkers, MouseRowsAroundTheCage) {
  const TSubjectData s = Track(Line(1));
  TBeamStates states;
  states.FloorX[1] = 1;
  states.FloorY[0] = 1;
  const auto markers = BeamMarkers(kMouseBeamMarkers, 14, s.FloorSensor, s.TopSensor, states, false, kMap);
  ASSERT_EQ(markers.size(), 2u * 8 + 2u * 6);
  // Floor X beam 0 at x = 0.8 cm below the cage (y = -0.5) and on its far long side (13.5).
  EXPECT_EQ(markers[0], (TBeamMarker{{54, 201, 62, 209}, TMarkerColour::Green}));
  EXPECT_EQ(markers[1], (TBeamMarker{{54, 61, 62, 69}, TMarkerColour::Green}));
  // Floor X beam 1 at 0.8 + 2.78 = 3.58 cm, interrupted.
  EXPECT_EQ(markers[2], (TBeamMarker{{82, 201, 90, 209}, TMarkerColour::Red}));
  // Floor Y beam 0 nearest the upper edge: y = 13 - 0.5 = 12.5, at x = -0.5 and 21.5.
  EXPECT_EQ(markers[16], (TBeamMarker{{41, 71, 49, 79}, TMarkerColour::Red}));
  EXPECT_EQ(markers[17], (TBeamMarker{{261, 71, 269, 79}, TMarkerColour::Red}));
  // Floor Y beam 5: 12.5 - 12 = 0.5 cm.
  EXPECT_EQ(markers[27], (TBeamMarker{{261, 191, 269, 199}, TMarkerColour::Green}));
}

TEST(BeamMarkers, TopBeamsAndRat) {
  TSubjectData s = Track(Line(1));
  s.TopSensor.Enabled[2] = 0;
  TBeamStates states;
  states.TopX[1] = 1;
  states.TopX[2] = 1;
  const auto markers = BeamMarkers(kRatBeamMarkers, 22, s.FloorSensor, s.TopSensor, states, true, kMap);
  ASSERT_EQ(markers.size(), 2u * 8 + 2u * 8 + 2u * 6);
  // Top beam 0 of a rat cage at x = 3 cm, y = -0.2 and 21.5 - 0.3 = 21.2.
  EXPECT_EQ(markers[0], (TBeamMarker{{76, 199, 84, 205}, TMarkerColour::Blue}));
  EXPECT_EQ(markers[1], (TBeamMarker{{76, -15, 84, -9}, TMarkerColour::Blue}));
  EXPECT_EQ(markers[2].Colour, TMarkerColour::Yellow);
  EXPECT_EQ(markers[4].Colour, TMarkerColour::Black);  // disabled, though interrupted
  // Floor Y beam 0 of a rat: (22 - 1) - 2.5 = 18.5 cm, far short side at 41.5 cm.
  EXPECT_EQ(markers[33], (TBeamMarker{{461, 11, 469, 19}, TMarkerColour::Green}));
}

TEST(BeamMarkers, NeverMoreThanEightBeamsARow) {
  TSubjectData s = Track(Line(1));
  s.FloorSensor.XCount = 200;
  s.FloorSensor.YCount = 9;
  s.TopSensor.XCount = 255;
  EXPECT_EQ(BeamMarkers(kMouseBeamMarkers, 14, s.FloorSensor, s.TopSensor, {}, true, kMap).size(), 3u * 16);
  s.FloorSensor.XCount = s.FloorSensor.YCount = s.TopSensor.XCount = -3;
  EXPECT_TRUE(BeamMarkers(kMouseBeamMarkers, 14, s.FloorSensor, s.TopSensor, {}, true, kMap).empty());
}

TEST(ReplayMarker, RecordingAtKnownReplayPositions) {
  // Record k interrupts floor X beam k and floor Y beam k mod 6; the animal
  // rears at record 5.
  TIraFixture f;
  for (int k = 0; k < 8; ++k)
    f.Records.push_back({BeamByte({k}), k == 5 ? BeamByte({1}) : kNoBeam, BeamByte({k % 6})});
  TIrTestFolder folder;
  f.Write(folder.Path("walk.ira"));
  TSubjectData s;
  ASSERT_TRUE(OpenIRRecording(s, folder.Path("walk.ira"), kMouseBeamGeometry).Ok());

  // From record 2 a one-second trail covers records 2 .. 5; record 5 lies at
  // x = 8 + 27.8 x 5 = 147 mm, y = 5 mm (Y beam 5 is the near side).
  const TReplayMarker m = ReplayMarker(s, 2, {0, 8}, 1, TTrackSource::Raw, false, kMap);
  ASSERT_EQ(m.Path.size(), 4u);
  ASSERT_TRUE(m.Head);
  EXPECT_EQ(m.Head->Centre, (TPixel{197, 195}));
  EXPECT_TRUE(m.Head->Rearing);
  const auto markers = BeamMarkers(kMouseBeamMarkers, 14, s.FloorSensor, s.TopSensor, m.Head->Beams, true, kMap);
  std::vector<int> red, yellow;
  for (size_t k = 0; k < markers.size(); ++k) {
    if (markers[k].Colour == TMarkerColour::Red) red.push_back(int(k));
    if (markers[k].Colour == TMarkerColour::Yellow) yellow.push_back(int(k));
  }
  // Top beam 1 (markers 2, 3); floor X beam 5 (16 + 10, 16 + 11); floor Y beam 5 (32 + 10, 32 + 11).
  EXPECT_EQ(yellow, (std::vector<int>{2, 3}));
  EXPECT_EQ(red, (std::vector<int>{26, 27, 42, 43}));

  // One record later the head has left the recording: no animal, no new beams.
  EXPECT_FALSE(ReplayMarker(s, 5, {0, 8}, 1, TTrackSource::Raw, false, kMap).Head);
}

TEST(ZoneOverlay, StylesOfTheModes) {
  TSubjectData s;
  s.BuildZoneRectangles(3, 70, 3, 130.0 / 3);
  s.Zones[1].Name = "Center";
  // Zone 0 spans x 0 .. 7 cm, y 8.667 .. 13 cm: pixels x 50 .. 120, y 113 .. 70.
  const TZoneOverlay numbers = ZoneOverlay(s.Zones, TZoneOverlayStyle::Numbers, kMap);
  EXPECT_FALSE(numbers.Hatched);
  ASSERT_EQ(numbers.Rects.size(), 9u);
  EXPECT_EQ(numbers.Rects[0], (TPixelRect{50, 113, 120, 70}));
  ASSERT_EQ(numbers.Labels.size(), 9u);
  EXPECT_EQ(numbers.Labels[0], (TZoneLabel{85 - 12, 91 - 10, "1"}));
  EXPECT_EQ(numbers.Labels[8].Text, "9");

  const TZoneOverlay names = ZoneOverlay(s.Zones, TZoneOverlayStyle::Names, kMap);
  EXPECT_EQ(names.Labels[1], (TZoneLabel{155 - 60, 91 - 30, "Center"}));

  EXPECT_TRUE(ZoneOverlay(s.Zones, TZoneOverlayStyle::Outlines, kMap).Labels.empty());

  const TZoneOverlay dark = ZoneOverlay(s.Zones, TZoneOverlayStyle::DarkBox, kMap);
  EXPECT_TRUE(dark.Hatched);
  EXPECT_EQ(dark.Rects, (std::vector<TPixelRect>{{50, 113, 120, 70}}));
  EXPECT_TRUE(dark.Labels.empty());
  EXPECT_TRUE(ZoneOverlay({}, TZoneOverlayStyle::DarkBox, kMap).Rects.empty());
}

TEST(ZoneOverlay, CentreTruncatesTowardZero) {
  std::vector<TRegion> zones(1);
  zones[0].Set(-150, -10, -5, -10);  // pixels x -100 .. 45
  const TZoneOverlay o = ZoneOverlay(zones, TZoneOverlayStyle::Numbers, kMap);
  EXPECT_EQ(o.Labels[0].X, -27 - 12);  // -55 / 2 = -27, not -28
}

TEST(CageAxes, OutlineWithOrWithoutTheMarkers) {
  TRectangle cage;
  cage.Set(0, 0, 21, 13);
  EXPECT_EQ(CageAxes(cage, true), (TCageAxes{-1, 22, -1, 14}));
  EXPECT_EQ(CageAxes(cage, false), (TCageAxes{0, 21, 0, 13}));
}

}  // namespace
