#include "sleep/scoring/AutoScore.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fixtures/PiezoFixtures.h"
#include "sleep/TestFolder.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/file/ScoreFile.h"
#include "sleep/scoring/SegmentInfo.h"

namespace {

using States = std::vector<int8_t>;
constexpr int8_t W = kWake;
constexpr int8_t S = kSleep;

// Raw samples whose activity (|r[i] - r[i - 4]|, the first four taken as they
// are) is the given non-negative sequence.
std::vector<int16_t> RawFromActivity(const std::vector<int>& activity) {
  std::vector<int16_t> raw(activity.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (i < 4) {
      raw[i] = int16_t(activity[i]);
      continue;
    }
    const int up = raw[i - 4] + activity[i];
    raw[i] = int16_t(up <= 127 ? up : raw[i - 4] - activity[i]);
  }
  return raw;
}

States Joined(States a, const States& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<int> Repeat(int value, int count) { return std::vector<int>(size_t(count), value); }

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Eight epochs at one sample per second, so every sub-epoch is one sample.
// Each pass changes some epoch (hand-worked in the test below).
const std::vector<int> kEightEpochs = Join({
    Repeat(2, 10),                             // 0 quiet
    Join({Repeat(1, 5), Repeat(2, 5)}),        // 1 second half 2x the first
    Repeat(1, 10),                             // 2 between two wake epochs
    Join({Repeat(0, 9), {20}}),                // 3 one spike: SD / Mean = 3.16
    Repeat(3, 10),                             // 4 Mean = exactly 1.5 x its left neighbour's
    Repeat(8, 10),                             // 5 Max above 1.8 x its left neighbour's
    {6, 6, 6, 6, 10, 6, 6, 6, 6, 10},          // 6 sub-epoch peak above 2 M
    Repeat(7, 10),                             // 7 last
});

struct TRecording {
  TPiezoHeader Header;
  TPFile File;
  int32_t Version = 0;
};

void Load(const std::string& path, const TPiezoFixture& fixture, TRecording& r) {
  WritePiezoFile(path, fixture);
  TPiezoReader reader;
  const TPiezoLoadResult result = reader.Load(path, r.Header, r.File, r.Version);
  ASSERT_TRUE(result.Loaded) << result.Message;
}

TPiezoFixture EightEpochFixture() {
  TPiezoFixture fixture;
  fixture.Rate = 1;
  fixture.Samples = RawFromActivity(Join({kEightEpochs, {5, 5, 5}}));  // 3 samples in no epoch
  return fixture;
}

TEST(AutoScore, EightEpochsGoThroughEveryRulePass) {
  TTestFolder folder;
  TRecording r;
  Load(folder.File("eight.piz"), EightEpochFixture(), r);
  ASSERT_EQ(r.File.EpochCount, 8);
  TScores scores;
  scores.States.assign(8 + kStatePadding, kUnscored);
  scores.States[8] = W;  // past the last epoch: left alone
  AutoScore(scores, r.File, r.Header.SamplesPerSecond);

  const std::vector<float> shown = r.File.ShownSamples(0, r.File.ShownLength());
  for (size_t i = 0; i < kEightEpochs.size(); ++i) ASSERT_EQ(shown[i], float(kEightEpochs[i])) << i;
  EXPECT_EQ(shown[80], 5.0f);  // activity also past the last whole epoch
  const TSeg& six = scores.Segs[6];
  EXPECT_DOUBLE_EQ(six.Mean, 6.8);
  EXPECT_DOUBLE_EQ(six.SD, std::sqrt(25.6 / 9));
  EXPECT_EQ(six.Max, 10);
  EXPECT_EQ(six.Min, 6);
  EXPECT_EQ(six.MaxOfMeans, 10);
  EXPECT_DOUBLE_EQ(six.FirstM, 6.8);
  EXPECT_DOUBLE_EQ(six.SecondM, 6.8);
  EXPECT_EQ(six.FirstMax, 10);
  EXPECT_EQ(six.SecondMax, 10);

  EXPECT_EQ(States(scores.States.begin(), scores.States.begin() + 9), (States{S, S, S, W, S, W, W, S, W}));
  EXPECT_DOUBLE_EQ(scores.SleepMean, 4.7);
  EXPECT_EQ(scores.Params.EpochCount(), 8);
  EXPECT_EQ(scores.Params.Get(TScoreParams::kSubEpochs), 10);
  EXPECT_EQ(scores.Params.EpochSeconds(), 10);
  EXPECT_EQ(scores.Params.Get(TScoreParams::kNominalSubEpochSamples), 50);

  // The same passes one at a time.
  States states(8, kUnscored);
  RulePassSpread(scores.Segs, states, 8);
  EXPECT_EQ(states, (States{S, S, S, W, S, S, S, S}));
  RulePassHalves(scores.Segs, states, 8);
  EXPECT_EQ(states, (States{S, W, S, W, S, S, S, S}));
  // Epoch 2 has wake on both sides; epoch 4 has not yet: its right neighbour
  // turns wake only in this pass.
  RulePassNeighbours(scores.Segs, states, 8);
  EXPECT_EQ(states, (States{S, W, W, W, S, W, S, S}));
  const double m = SleepMeanOf(scores.Segs, states, 8);
  EXPECT_DOUBLE_EQ(m, (2 + 3 + 6.8 + 7) / 4);
  RulePassQuiet(scores.Segs, states, 8, m);
  EXPECT_EQ(states, (States{S, S, S, S, S, W, S, S}));
  // Epoch 3 is quiet (Mean 2 < 2.35) and peaked (20 > 9.4): it ends wake.
  RulePassPeaks(scores.Segs, states, 8, m);
  EXPECT_EQ(states, (States{S, S, S, W, S, W, W, S}));
}

TEST(AutoScore, ActivityKeepsTheSignOfTheFirstSampleOnly) {
  const std::vector<int8_t> raw = {-20, -3, 4, -5, 10, -128, 127, -5, 0};
  std::vector<float> activity(raw.size(), -99.0f);
  DeriveSignal(TShownSignal::Activity, raw.data(), 0, int64_t(raw.size()), activity.data());
  EXPECT_EQ(activity, (std::vector<float>{-20, 3, 4, 5, 30, 125, 123, 0, 10}));
  DeriveSignal(TShownSignal::Activity, raw.data(), 0, 0, activity.data());  // nothing to read or write
  // Any stretch alone gives the same values as the whole.
  std::vector<int16_t> part(4, -99);
  DeriveSignal(TShownSignal::Activity, raw.data(), 2, 6, part.data());
  EXPECT_EQ(part, (std::vector<int16_t>{4, 5, 30, 125}));
}

struct TRuleCase {
  const char* name;
  TSeg seg;
  int8_t afterSpread, afterHalves;
};

TSeg Seg(double mean, double sd, double max, double firstM, double secondM, double firstMax, double secondMax) {
  TSeg s;
  s.Mean = mean, s.SD = sd, s.Max = max;
  s.FirstM = firstM, s.SecondM = secondM, s.FirstMax = firstMax, s.SecondMax = secondMax;
  return s;
}

TEST(AutoScore, SingleEpochRulesCompareStrictly) {
  const std::vector<TRuleCase> cases = {
      {"quiet", Seg(4, 1, 8, 4, 4, 4, 4), S, S},
      {"SD exactly 1.5 x mean", Seg(4, 6, 8, 4, 4, 4, 4), S, S},
      {"SD above 1.5 x mean", Seg(4, 6.0001, 8, 4, 4, 4, 4), W, W},
      {"max exactly 12 x mean", Seg(4, 1, 48, 4, 4, 4, 4), S, S},
      {"max above 12 x mean", Seg(4, 1, 48.5, 4, 4, 4, 4), W, W},
      {"mean 0 with spread", Seg(0, 3, 9, 0, 0, 0, 0), S, S},
      {"negative mean", Seg(-1, 5, 20, 1, 1, 1, 1), S, S},
      {"first half exactly 1.5 x", Seg(4, 1, 8, 3, 2, 3, 2), S, S},
      {"first half above 1.5 x", Seg(4, 1, 8, 3.01, 2, 3, 2), S, W},
      {"second half above 1.5 x", Seg(4, 1, 8, 2, 3.01, 2, 3), S, W},
      {"first peak exactly 2 x", Seg(4, 1, 8, 4, 4, 6, 3), S, S},
      {"first peak above 2 x", Seg(4, 1, 8, 4, 4, 6.01, 3), S, W},
      {"second peak above 2 x", Seg(4, 1, 8, 4, 4, 3, 6.01), S, W},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TSeg> segs = {c.seg};
    States states = {kUnscored};
    RulePassSpread(segs, states, 1);
    EXPECT_EQ(states[0], c.afterSpread);
    RulePassHalves(segs, states, 1);
    EXPECT_EQ(states[0], c.afterHalves);
  }
}

TEST(AutoScore, TwoHoursFlatThenActiveAreSleepThenWake) {
  // 25 samples per second: an epoch is 250 samples, a sub-epoch 25. In the
  // active hour the animal moves in the first half of every epoch.
  TPiezoFixture fixture;
  fixture.Rate = 25;
  fixture.Samples.assign(size_t(2 * 3600 * 25), 0);
  for (size_t i = 3600 * 25; i < fixture.Samples.size(); ++i)
    if (i % 250 < 125) fixture.Samples[i] = int16_t(i % 8 < 4 ? 40 : -40);
  TTestFolder folder;
  TRecording r;
  Load(folder.File("two.piz"), fixture, r);
  TScores scores;
  scores.States.assign(720 + kStatePadding, kUnscored);
  AutoScore(scores, r.File, 25);
  EXPECT_EQ(States(scores.States.begin(), scores.States.begin() + 720),
            [] {
              States expected(720, S);
              std::fill(expected.begin() + 360, expected.end(), W);
              return expected;
            }());
  EXPECT_EQ(scores.SleepMean, 0.0);
  EXPECT_EQ(scores.Params.EpochCount(), 720);
  EXPECT_EQ(scores.EpochBuffer.size(), 250u);
}

TEST(AutoScore, AFlatRecordingSleepsThroughAndAnEmptyOneScoresNothing) {
  TTestFolder folder;
  TPiezoFixture flat;
  flat.Rate = 7;  // 70 samples an epoch, sub-epochs of 7
  flat.Samples.assign(70 * 12 + 30, 0);
  TRecording r;
  Load(folder.File("flat.piz"), flat, r);
  TScores scores;
  scores.States.assign(12 + kStatePadding, kUnscored);
  AutoScore(scores, r.File, 7);
  EXPECT_EQ(States(scores.States.begin(), scores.States.begin() + 13), (States{S, S, S, S, S, S, S, S, S, S, S, S, 0}));
  EXPECT_EQ(scores.SleepMean, 0.0);

  TPiezoFixture empty;
  empty.Samples.assign(999, 3);  // one sample short of an epoch
  TRecording none;
  Load(folder.File("empty.piz"), empty, none);
  TScores nothing;
  nothing.States.assign(kStatePadding, kUnscored);
  AutoScore(nothing, none.File, 100);
  EXPECT_EQ(nothing.Params.EpochCount(), 0);
  EXPECT_TRUE(nothing.Segs.empty());
  EXPECT_EQ(nothing.SleepMean, 0.0);
  EXPECT_EQ(nothing.States, States(kStatePadding, kUnscored));
}

TEST(AutoScore, LoadingKeepsTheScoresOfTheScoreFileAndAutoScoreReplacesThem) {
  TTestFolder folder;
  TRecording r;
  Load(folder.File("eight.piz"), EightEpochFixture(), r);
  // Automatic states would be S S S W S W W S; the file corrects epochs 0 and
  // 3, leaves 1 and 2 unscored and holds one state past the last epoch.
  const std::vector<uint8_t> params = ScoreParamsBytes(8, 5);
  WriteScoreFixture(folder.File("eight.psf"), params, {W, 0, 0, S, S, W, W, S, W});
  TScores scores;
  ASSERT_EQ(ScoreLoadedRecording(scores, r.File, 1, folder.File("eight.psf")).State, TScoreFileState::Read);
  EXPECT_EQ(States(scores.States.begin(), scores.States.begin() + 10), (States{W, S, S, S, S, W, W, S, W, 0}));
  EXPECT_EQ(scores.States.size(), 8u + kStatePadding);

  // Saved again, the file is what was read: reserved bytes and all.
  ASSERT_TRUE(WriteScoreFile(folder.File("again.psf"), scores.Params, scores.States, scores.Params.EpochCount()));
  TScores reread;
  reread.States.assign(8, kUnscored);
  ASSERT_TRUE(ReadScoreFile(folder.File("again.psf"), reread.Params, reread.States));
  EXPECT_EQ(reread.Params.Bytes, scores.Params.Bytes);
  EXPECT_EQ(std::vector<uint8_t>(reread.Params.Bytes.begin(), reread.Params.Bytes.end()), params);
  EXPECT_EQ(reread.States, (States{W, S, S, S, S, W, W, S}));

  AutoScore(scores, r.File, 1);
  EXPECT_EQ(States(scores.States.begin(), scores.States.begin() + 9), (States{S, S, S, W, S, W, W, S, W}));

  // Without a score file, a fresh block and fresh states.
  TScores fresh;
  fresh.States.assign(3, W);
  fresh.Params.Bytes[0] = 99;
  EXPECT_EQ(ScoreLoadedRecording(fresh, r.File, 1, folder.File("none.psf")).State, TScoreFileState::Missing);
  EXPECT_EQ(fresh.Params.Bytes[0], 0);
  EXPECT_EQ(States(fresh.States.begin(), fresh.States.begin() + 9), (States{S, S, S, W, S, W, W, S, 0}));
}

TEST(AutoScore, CountsTheEpochsItWouldChangeAndChangesNothing) {
  TTestFolder folder;
  TRecording r;
  Load(folder.File("eight.piz"), EightEpochFixture(), r);
  const States automatic = {S, S, S, W, S, W, W, S};
  const struct {
    const char* what;
    States held;  // epochs 0 .. 7, then the padding
    int unlike;
  } cases[] = {
      {"the automatic scores", automatic, 0},
      {"two epochs corrected", {W, S, S, S, S, W, W, S}, 2},
      {"every epoch corrected", {W, W, W, S, W, S, S, W}, 8},
      {"unscored epochs", {0, 0, S, W, S, W, W, S}, 2},
      {"a state past the last epoch", Joined(automatic, {W, S}), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TScores scores;
    scores.States = c.held;
    scores.States.resize(8 + kStatePadding, kUnscored);
    scores.Params.Bytes[0] = 7;
    const TScores before = scores;
    EXPECT_EQ(EpochsUnlikeAutoScore(scores, r.File, 1), c.unlike);
    EXPECT_EQ(scores.States, before.States);
    EXPECT_EQ(scores.Params.Bytes, before.Params.Bytes);
    EXPECT_TRUE(scores.Segs.empty());
    // The viewer still shows the signal as read.
    EXPECT_EQ(r.File.Shown, TShownSignal::Raw);
  }
}

TEST(SegmentInfo, ListsTheEpochTheViewerIsOn) {
  TTestFolder folder;
  TRecording r;
  Load(folder.File("eight.piz"), EightEpochFixture(), r);
  TScores scores;
  AutoScore(scores, r.File, 1);
  using Rows = std::vector<std::array<std::string, 2>>;
  const Rows middle = {
      {"Parameter", "Values"},  {"Seg Mean", "   2.00"},       {"Seg SD", "   6.32"},
      {"Seg Max/Mean", "  10.00"}, {"MaxOfMeans/M", "  10.00"}, {"X/X(-1)", "   2.00"},
      {"X/X(+1)", "   0.67"},   {"Max/Max(-1)", "  20.00"},    {"Max/Max(+1)", "   6.67"},
      {"FirstM/SecondM", "   0.00"}, {"SecondM/FirstMean", "-"},
  };
  EXPECT_EQ(SegmentInfoRows(scores.Segs, 8, 3), middle);

  const Rows first = SegmentInfoRows(scores.Segs, 8, 0);
  EXPECT_EQ(first[1][1], "   2.00");
  EXPECT_EQ(first[5][1], "");
  const Rows last = SegmentInfoRows(scores.Segs, 8, 7);
  EXPECT_EQ(last[5][1], "   1.03");  // 7 / 6.8
  EXPECT_EQ(last[6][1], "");
  EXPECT_EQ(last[8][1], "");
  const Rows beyond = SegmentInfoRows(scores.Segs, 8, 8);
  EXPECT_EQ(beyond.size(), 11u);
  EXPECT_EQ(beyond[1], (std::array<std::string, 2>{"Seg Mean", ""}));

  std::vector<TSeg> flat(3);
  const Rows still = SegmentInfoRows(flat, 3, 1);
  EXPECT_EQ(still[1][1], "   0.00");
  EXPECT_EQ(still[3][1], "-");
  EXPECT_EQ(still[6][1], "-");
}

}  // namespace
