// The recording generator: every session loads through the core reader, is
// the same for the same seed, and shows the behaviour its test is about.
#include <gtest/gtest.h>

#include <functional>

#include "fixtures/SyntheticSessions.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRLoader.h"

namespace {

// Keeps the generated session, with its plan, beside the subject read back from its bytes, so
// tests can check the decoded data against the plan.
struct TLoadedSession {
  TSession Session;
  TSubjectData Subject;
};

void Load(const TSessionSpec& spec, TLoadedSession& loaded) {
  TIrTestFolder folder;
  const std::string path = folder.Path("session.ira");
  loaded.Session = MakeSession(spec);
  loaded.Session.Ira.Write(path);
  // The file is read back with the beam geometry of the spec's species, and the message of a
  // refused file is printed with the failure.
  const auto r = OpenIRRecording(loaded.Subject, path, spec.Rat ? kRatBeamGeometry : kMouseBeamGeometry);
  ASSERT_TRUE(r.Ok()) << r.Message;
}

// Share of the records in [from, to) seconds whose smoothed position passes.
double ShareOfTime(const TSubjectData& s, int64_t from, int64_t to, const std::function<bool(double, double)>& where) {
  int64_t n = 0, in = 0;
  // Seconds become record indices at 4 records per second, so 0 .. 900 s covers records 0 .. 3599.
  // The loop also stops at RecordCount, and a range with no records gives 0 rather than dividing
  // by zero.
  for (int64_t i = from * 4; i < to * 4 && i < s.RecordCount; ++i, ++n) in += where(s.SmoothX[size_t(i)], s.SmoothY[size_t(i)]);
  return n ? double(in) / double(n) : 0.0;
}

int64_t MovedRecords(const TSubjectData& s, int64_t from, int64_t to) {
  int64_t moved = 0;
  // Starting at 1 or later means record 0, which has no predecessor, is never compared. A record
  // counts as moved when either smoothed coordinate differs from the one before.
  for (int64_t i = std::max<int64_t>(from * 4, 1); i < to * 4 && i < s.RecordCount; ++i)
    moved += s.SmoothX[size_t(i)] != s.SmoothX[size_t(i - 1)] || s.SmoothY[size_t(i)] != s.SmoothY[size_t(i - 1)];
  return moved;
}

// Any top byte other than 0xFF counts as rearing.
bool Rears(const TRecord& r) { return r.Top != 0xFF; }

}  // namespace

TEST(SyntheticSessions, SameSeedSameBytesOtherSeedOtherBytes) {
  // other differs from spec only in Seed. 600 s of piezo data hold 100 samples per second, 60000
  // in all.
  const TSessionSpec spec{TSessionKind::OpenField, 600, 3, false, true};
  TSessionSpec other = spec;
  other.Seed = 4;
  const TSession a = MakeSession(spec), b = MakeSession(spec), c = MakeSession(other);
  EXPECT_EQ(a.Ira.Bytes(), b.Ira.Bytes());
  EXPECT_EQ(PiezoFileBytes(a.Piezo), PiezoFileBytes(b.Piezo));
  EXPECT_NE(a.Ira.Bytes(), c.Ira.Bytes());
  EXPECT_EQ(a.Piezo.Samples.size(), 600u * 100);
}

TEST(SyntheticSessions, EveryKindLoadsAndStaysInsideItsCage) {
  struct TCase {
    TSessionKind kind;
    bool rat;
    const char* protocol;
  } const cases[] = {
      {TSessionKind::OpenField, false, "LOCO"},      {TSessionKind::HomeCage, true, "LOCO"},
      {TSessionKind::LightDark, false, "LIGH"},      {TSessionKind::Social, true, "SOCI"},
      {TSessionKind::FearConditioning, false, "TONE"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.protocol);
    TLoadedSession l;
    // 900 s at 4 records per second give 3600 records, and both species' headers carry 8 X and 6 Y
    // beams. More than 99.9% of the smoothed positions must lie within the cage's length and
    // width.
    Load({c.kind, 900, 21, c.rat, false}, l);
    const TSubjectData& s = l.Subject;
    const TCage cage = c.rat ? RatCage() : MouseCage();
    EXPECT_EQ(s.Header.Protocol, c.protocol);
    EXPECT_EQ(s.RecordCount, 900 * 4);
    EXPECT_EQ(s.Header.XBeamCount, 8);
    EXPECT_EQ(s.Header.YBeamCount, 6);
    EXPECT_GT(ShareOfTime(s, 0, 900, [&](double x, double y) {
                return x >= 0 && x <= cage.Length && y >= 0 && y <= cage.Width;
              }),
              0.999);
    EXPECT_GT(MovedRecords(s, 0, 900), 40);
    EXPECT_GT(std::count_if(s.Records.begin(), s.Records.end(), Rears), 20);
  }
}

TEST(SyntheticSessions, PreferencesShowInWhereTheAnimalSpendsItsTime) {
  TLoadedSession box, social;
  // Both sessions last 600 s with seed 5, so each share is taken over 2400 records.
  Load({TSessionKind::LightDark, 600, 5, false, false}, box);
  Load({TSessionKind::Social, 600, 5, false, false}, social);
  // The dark side of the box is x < 105 mm.
  EXPECT_GT(ShareOfTime(box.Subject, 0, 600, [](double x, double) { return x < 105.0; }), 0.6);
  // The stranger's end of the social cage against the empty cup's end.
  const double stranger = ShareOfTime(social.Subject, 0, 600, [](double x, double) { return x >= 133.1; });
  const double empty = ShareOfTime(social.Subject, 0, 600, [](double x, double) { return x < 77.5; });
  EXPECT_GT(stranger, 1.5 * empty);
}

TEST(SyntheticSessions, FearConditionedAnimalFreezesAfterEachTone) {
  TLoadedSession l;
  Load({TSessionKind::FearConditioning, 900, 8, false, false}, l);
  ASSERT_EQ(l.Session.Plan.Freezes.size(), 5u);  // tones at 120, 270, 420, 570 and 720 s
  // Each planned freeze lasts at least 30 s. Its inner part, one second in from each end, must
  // show no movement, and no record in the whole span may rear.
  for (const TFreezeSpan& f : l.Session.Plan.Freezes) {
    EXPECT_GE(f.To - f.From, 30);
    // Smoothing spreads the steps before and after over half a second.
    EXPECT_EQ(MovedRecords(l.Subject, f.From + 1, f.To - 1), 0);
    for (int64_t i = f.From * 4; i < f.To * 4; ++i) EXPECT_FALSE(Rears(l.Subject.Records[size_t(i)]));
  }
}

TEST(SyntheticSessions, ExplorationFadesAndNightsAreActive) {
  TLoadedSession field, home;
  // The open field's first 15 minutes must hold more than twice the moves of its last 15.
  Load({TSessionKind::OpenField, 3600, 2, false, false}, field);
  EXPECT_GT(MovedRecords(field.Subject, 0, 900), 2 * MovedRecords(field.Subject, 2700, 3600));
  // The home cage from 09:00: lights off from 19:00 (10 h in) to 07:00.
  Load({TSessionKind::HomeCage, 86400, 2, false, false}, home);
  // Night covers seconds 36000 to 79200 of the day; its 12 hours must hold more than three times
  // the moves of the 10 lit hours before it.
  EXPECT_GT(MovedRecords(home.Subject, 10 * 3600, 22 * 3600), 3 * MovedRecords(home.Subject, 0, 10 * 3600));
}
