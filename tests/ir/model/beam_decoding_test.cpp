/*
 * Tests how a record's beam bytes decode into centroids and row states, the top-beam rearing tests
 * and their precomputed mask, half-open rectangles, and a subject's zone layouts. Beam bytes are
 * built with BeamByte from lists of beam indices.
 */
#include <gtest/gtest.h>

#include "fixtures/IraWriter.h"
#include "ir/model/BeamDecoding.h"
#include "ir/model/SubjectData.h"

namespace {

// X is the mean of interrupted beam indices below count, and Y is mirrored as count - 1 - mean.
// For example, beams 2 and 3 of 8 give 2.5 and 4.5. When nothing below count is set, the call
// returns false and both outputs stay -1.
TEST(BeamDecoding, CentroidsOfInterruptedBeams) {
  struct Case {
    const char* name;
    uint8_t byte;
    int count;
    bool decodes;
    double x, y;  // X centroid, mirrored Y centroid
  } cases[] = {
      {"beams 2 and 3 of 8 / 6", BeamByte({2, 3}), 8, true, 2.5, 8 - 2.5 - 1},
      {"beams 2 and 3 of 6", BeamByte({2, 3}), 6, true, 2.5, 2.5},
      {"beam 0 of 6 is the far side", BeamByte({0}), 6, true, 0, 5},
      {"first and last", BeamByte({0, 7}), 8, true, 3.5, 3.5},
      {"three beams", BeamByte({1, 2, 6}), 8, true, 3, 4},
      {"no beam interrupted", kNoBeam, 8, false, -1, -1},
      {"only beams past the count", BeamByte({7}), 6, false, -1, -1},
      {"no beams in the row", BeamByte({0}), 0, false, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TRecord r;
    r.X = r.Y = c.byte;
    double x = -1, y = -1;
    EXPECT_EQ(BeamCentroidX(r, c.count, x), c.decodes);
    EXPECT_EQ(BeamCentroidY(r, c.count, y), c.decodes);
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
}

// Row 0 reads the record's first byte, row 1 its third and row 10 its second, while row 5 yields
// all ones.
TEST(BeamDecoding, RowsOfARecord) {
  const TRecord r{BeamByte({0}), BeamByte({1}), BeamByte({2}), 0};
  struct Case {
    int row;
    std::vector<int32_t> states;
  } cases[] = {
      {0, {1, 0, 0, 0}}, {1, {0, 0, 1, 0}}, {10, {0, 1, 0, 0}}, {5, {1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    std::vector<int32_t> states(4, -1);
    EXPECT_TRUE(DecodeBeamByte(r, c.row, 4, states.data()));
    EXPECT_EQ(states, c.states) << "row " << c.row;
  }
}

// The metal-top flag clears enabled flags 3 and 4 in place, so later calls without it still ignore
// those beams. Only the second byte is tested.
TEST(BeamDecoding, MetalTopSilencesBeamsThreeAndFour) {
  const TRecord beam3{kNoBeam, BeamByte({3}), kNoBeam, 0};
  std::array<uint8_t, 8> enabled{1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_TRUE(AnyTopBeamInterrupted(beam3, false, enabled));
  EXPECT_FALSE(AnyTopBeamInterrupted(beam3, true, enabled));
  EXPECT_EQ(enabled[3], 0);
  EXPECT_EQ(enabled[4], 0);
  EXPECT_FALSE(AnyTopBeamInterrupted(beam3, false, enabled));  // they stay off
  EXPECT_TRUE(AnyTopBeamInterrupted({kNoBeam, BeamByte({5}), kNoBeam, 0}, true, enabled));
  EXPECT_FALSE(AnyTopBeamInterrupted({BeamByte({5}), kNoBeam, BeamByte({5}), 0}, false, enabled));
}

// The walk's mask gives, for every top byte, what testing each enabled flag
// gives; only flags equal to 1 count.
TEST(BeamDecoding, RearingMaskTestsAsTheFlagsDo) {
  // Flags of 2 and 255 check that only a value of 1 enables a beam. Building the mask must change
  // the flags exactly as the direct test does.
  const std::array<uint8_t, 8> flagSets[] = {
      {1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 0, 1, 1, 0}, {2, 1, 255, 1, 1, 0, 1, 1}};
  for (const auto& flags : flagSets)
    for (bool metalTop : {false, true}) {
      std::array<uint8_t, 8> forMask = flags, forTest = flags;
      const uint8_t mask = RearingBeamMask(metalTop, forMask);
      for (int top = 0; top < 256; ++top) {
        const TRecord r{kNoBeam, uint8_t(top), kNoBeam, 0};
        ASSERT_EQ(AnyTopBeamInterrupted(r, mask), AnyTopBeamInterrupted(r, metalTop, forTest)) << top;
      }
      EXPECT_EQ(forMask, forTest);
    }
}

// Corners may come in either order; low edges are inside, high edges outside, and zero width holds
// nothing.
TEST(Geometry, HalfOpenRectangles) {
  TRectangle forward, backward;
  forward.Set(0, 0, 100, 50);
  backward.Set(100, 0, 0, 50);
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {{0, 0, true}, {100, 10, false}, {99.9, 49.9, true}, {50, 50, false}, {-0.1, 10, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(forward.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(backward.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
  }
  TRectangle empty;
  empty.Set(5, 5, 5, 10);
  EXPECT_FALSE(empty.Contains(5, 6));
}

TEST(Zones, GridNumbersRowsFromTheTop) {
  TSubjectData s;
  s.BuildZoneRectangles(3, 70.0, 2, 65.0);
  ASSERT_EQ(s.ZoneCount, 6);
  const TRegion& z0 = s.Zones[0];
  const TRegion& z3 = s.Zones[3];
  const TRegion& z5 = s.Zones[5];
  EXPECT_EQ((std::array{z0.X0, z0.X1, z0.Y0, z0.Y1}), (std::array{0.0, 70.0, 65.0, 130.0}));
  EXPECT_EQ((std::array{z3.X0, z3.X1, z3.Y0, z3.Y1}), (std::array{0.0, 70.0, 0.0, 65.0}));
  EXPECT_EQ((std::array{z5.X0, z5.X1, z5.Y0, z5.Y1}), (std::array{140.0, 210.0, 0.0, 65.0}));

  s.BuildZoneRectangles(1, 210.0, 1, 130.0);
  // The light zone spans 105 to 315 mm, after the dark zone.
  s.BuildLightDarkZones(105.0, 130.0);  // grows to the two zones it needs
  ASSERT_EQ(s.ZoneCount, 2);
  EXPECT_EQ(s.Zones[0].Name, "Dark");
  EXPECT_EQ(s.Zones[1].Name, "Light");
  EXPECT_EQ(s.Zones[1].X0, 105.0);
  EXPECT_EQ(s.Zones[1].X1, 315.0);
}

}  // namespace
