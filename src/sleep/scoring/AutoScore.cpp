#include "sleep/scoring/AutoScore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/stats/Statistics.h"
#include "sleep/file/ScoreFile.h"

namespace {

constexpr int kHalf = kSubEpochCount / 2;

bool Above(double value, double factor, double reference) { return value > factor * reference; }

// Epochs measured side by side: the sum of squares of an epoch must run in
// sample order, one long chain of dependent additions, and the chains of
// several epochs interleaved keep the processor busy.
constexpr int kLanes = 8;

// The activity is whole numbers of at most 255 in size, so sums, maxima and
// minima run in integers (which the compiler vectorises) and are exactly the
// sums a pass over the values as doubles gives: no partial sum of an epoch
// comes near 2^53.
struct TRunStats {
  int32_t Sum = 0, Hi = 0, Lo = 0;
};

// Of n >= 1 values, in one pass (all in 32-bit lanes, which the compiler
// vectorises together).
TRunStats StatsOf(const int16_t* v, int n) {
  int32_t sum = 0, hi = v[0], lo = v[0];
  for (int i = 0; i < n; ++i) {
    const int32_t x = v[i];
    sum += x;
    hi = std::max(hi, x);
    lo = std::min(lo, x);
  }
  return {sum, hi, lo};
}

// Everything of an epoch but its SD, from its `length` (at least 1) activity
// values; an empty sub-epoch (an epoch shorter than kSubEpochCount samples)
// reads 0.
void MeasureEpoch(const int16_t* epoch, int length, int sub, TSeg& seg, double* means, double* maxima,
                  double* minima) {
  TRunStats all{0, epoch[0], epoch[0]};
  auto add = [&all](const TRunStats& part) {
    all.Sum += part.Sum;
    all.Hi = std::max(all.Hi, part.Hi);
    all.Lo = std::min(all.Lo, part.Lo);
  };
  for (int j = 0; j < kSubEpochCount; ++j) {
    const TRunStats part = sub > 0 ? StatsOf(epoch + j * sub, sub) : TRunStats{};
    means[j] = sub > 0 ? double(part.Sum) / sub : 0.0;
    maxima[j] = part.Hi;
    minima[j] = part.Lo;
    if (sub > 0) add(part);
  }
  // The values after the last whole sub-epoch.
  const int rest = kSubEpochCount * sub;
  if (rest < length) add(StatsOf(epoch + rest, length - rest));
  seg.Mean = double(all.Sum) / length;
  seg.Max = all.Hi;
  seg.Min = all.Lo;
  seg.MeanOfSubMax = ArrayMean(maxima, kSubEpochCount);
  seg.MaxOfMeans = ArrayMax(means, kSubEpochCount);
  seg.MinOfMeans = ArrayMin(means, kSubEpochCount);
  seg.FirstM = ArrayMean(means, kHalf);
  seg.SecondM = ArrayMean(means + kHalf, kHalf);
  seg.FirstMax = ArrayMax(means, kHalf);
  seg.SecondMax = ArrayMax(means + kHalf, kHalf);
}

// The SDs of up to kLanes epochs whose activity lies `length` apart from
// `values` on: each sum of squares in sample order from 0.0. The values are
// first interleaved (sample k of every lane side by side) so that one vector
// load feeds all lanes.
void MeasureSpreads(const int16_t* __restrict values, int length, int16_t* __restrict interleaved, TSeg* segs,
                    int lanes) {
  for (int k = 0; k < length; ++k)
    for (int j = 0; j < kLanes; ++j) interleaved[k * kLanes + j] = values[j * length + k];
  double means[kLanes] = {}, squares[kLanes] = {};
  for (int j = 0; j < lanes; ++j) means[j] = segs[j].Mean;
  for (int k = 0; k < length; ++k)
    for (int j = 0; j < kLanes; ++j) {
      const double d = double(interleaved[k * kLanes + j]) - means[j];
      squares[j] += d * d;
    }
  for (int j = 0; j < lanes; ++j) segs[j].SD = length > 1 ? std::sqrt(squares[j] / (length - 1)) : 0.0;
}

}  // namespace

void MeasureEpochs(TScores& scores, const int8_t* raw, int epochCount, int samplesPerEpoch) {
  const int length = samplesPerEpoch;
  if (epochCount <= 0 || length <= 0) return;
  const int sub = length / kSubEpochCount;
  // The activity of kLanes epochs, one after the other; lanes past the last
  // epoch stay zero and their results are not kept.
  std::vector<int16_t> activity(size_t(length) * kLanes, 0), interleaved(activity.size());
  for (int first = 0; first < epochCount; first += kLanes) {
    const int lanes = std::min(kLanes, epochCount - first);
    for (int j = 0; j < lanes; ++j) {
      const int64_t from = int64_t(first + j) * length;
      int16_t* values = activity.data() + int64_t(j) * length;
      DeriveSignal(TShownSignal::Activity, raw, from, from + length, values);
      MeasureEpoch(values, length, sub, scores.Segs[size_t(first + j)], scores.SubMeans.data(),
                   scores.SubMaxima.data(), scores.SubMinima.data());
    }
    MeasureSpreads(activity.data(), length, interleaved.data(), scores.Segs.data() + first, lanes);
  }
  // The work buffer holds the last epoch, as it always has.
  const int64_t last = int64_t(epochCount - 1) * length;
  DeriveSignal(TShownSignal::Activity, raw, last, last + length, scores.EpochBuffer.data());
}

void RulePassSpread(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n) {
  for (int e = 0; e < n; ++e) {
    const TSeg& s = segs[size_t(e)];
    states[size_t(e)] = kSleep;
    if (s.Mean == 0.0) continue;  // no activity: the ratios are not defined
    if (s.SD / s.Mean > 1.5) states[size_t(e)] = kWake;
    if (s.Max / s.Mean > 12.0) states[size_t(e)] = kWake;
  }
}

void RulePassHalves(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n) {
  for (int e = 0; e < n; ++e) {
    const TSeg& s = segs[size_t(e)];
    if (Above(s.FirstM, 1.5, s.SecondM) || Above(s.SecondM, 1.5, s.FirstM) ||
        Above(s.FirstMax, 2.0, s.SecondMax) || Above(s.SecondMax, 2.0, s.FirstMax))
      states[size_t(e)] = kWake;
  }
}

void RulePassNeighbours(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n) {
  for (int e = 1; e < n - 1; ++e) {
    const TSeg& s = segs[size_t(e)];
    const TSeg& before = segs[size_t(e - 1)];
    const TSeg& after = segs[size_t(e + 1)];
    if (Above(s.Max, 1.8, before.Max) || Above(s.Max, 1.8, after.Max) ||
        Above(s.MaxOfMeans, 1.5, before.MaxOfMeans) || Above(s.MaxOfMeans, 1.5, after.MaxOfMeans) ||
        Above(s.Mean, 1.5, before.Mean) || Above(s.Mean, 1.5, after.Mean) ||
        (states[size_t(e - 1)] == kWake && states[size_t(e + 1)] == kWake))
      states[size_t(e)] = kWake;
  }
}

double SleepMeanOf(const std::vector<TSeg>& segs, const std::vector<int8_t>& states, int n) {
  double sum = 0.0;
  int count = 0;
  for (int e = 0; e < n; ++e) {
    if (states[size_t(e)] != kSleep) continue;
    sum += segs[size_t(e)].Mean;
    ++count;
  }
  return count > 0 ? sum / count : 0.0;
}

void RulePassQuiet(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n, double sleepMean) {
  for (int e = 0; e < n; ++e)
    if (segs[size_t(e)].Mean < 0.5 * sleepMean) states[size_t(e)] = kSleep;
}

void RulePassPeaks(const std::vector<TSeg>& segs, std::vector<int8_t>& states, int n, double sleepMean) {
  for (int e = 0; e < n; ++e)
    if (Above(segs[size_t(e)].MaxOfMeans, 2.0, sleepMean)) states[size_t(e)] = kWake;
}

namespace {

// AutoScore's scores, without showing the activity; false, changing nothing,
// when an epoch holds no sample.
bool ScoreEpochs(TScores& scores, const TPFile& file, int samplesPerSecond, TScoreKeeping keeping) {
  const int length = samplesPerSecond * file.EpochSeconds;
  if (length < 1) return false;
  const int samples = int(std::clamp<int64_t>(file.SampleCount, 0, file.ShownLength()));
  const int n = std::clamp(file.EpochCount, 0, samples / length);

  scores.Params.Set(TScoreParams::kEpochSeconds, 10);
  scores.Params.Set(TScoreParams::kEpochCount, n);
  scores.Params.Set(TScoreParams::kSubEpochs, kSubEpochCount);
  scores.EpochBuffer.resize(size_t(length));
  scores.Segs.resize(size_t(n));
  scores.ResizeMiniSegs(kSubEpochCount);
  scores.SubMeans.resize(kSubEpochCount);
  scores.SubMaxima.resize(kSubEpochCount);
  scores.SubMinima.resize(kSubEpochCount);
  if (scores.States.size() < size_t(n)) scores.States.resize(size_t(n) + kStatePadding, kUnscored);

  MeasureEpochs(scores, file.RawSamples.data(), n, length);

  std::vector<int8_t> kept;
  if (keeping == TScoreKeeping::KeepScored) kept.assign(scores.States.begin(), scores.States.begin() + n);
  std::vector<int8_t>& states = scores.States;
  RulePassSpread(scores.Segs, states, n);
  RulePassHalves(scores.Segs, states, n);
  RulePassNeighbours(scores.Segs, states, n);
  scores.SleepMean = SleepMeanOf(scores.Segs, states, n);
  RulePassQuiet(scores.Segs, states, n, scores.SleepMean);
  RulePassPeaks(scores.Segs, states, n, scores.SleepMean);
  for (int e = 0; e < int(kept.size()); ++e)
    if (kept[size_t(e)] != kUnscored) states[size_t(e)] = kept[size_t(e)];
  return true;
}

}  // namespace

void AutoScore(TScores& scores, TPFile& file, int samplesPerSecond, TScoreKeeping keeping) {
  if (ScoreEpochs(scores, file, samplesPerSecond, keeping)) file.Shown = TShownSignal::Activity;
}

int EpochsUnlikeAutoScore(const TScores& scores, const TPFile& file, int samplesPerSecond) {
  TScores automatic;
  automatic.States = scores.States;
  if (!ScoreEpochs(automatic, file, samplesPerSecond, TScoreKeeping::RescoreAll)) return 0;
  const size_t n = std::min(size_t(automatic.Params.EpochCount()), scores.States.size());
  int unlike = 0;
  for (size_t e = 0; e < n; ++e) unlike += scores.States[e] != automatic.States[e];
  return unlike;
}

TScoreFileResult ScoreLoadedRecording(TScores& scores, TPFile& file, int samplesPerSecond,
                                      const std::string& scoreFileName) {
  scores.Params = TScoreParams();
  scores.States.assign(size_t(std::max(file.EpochCount, 0)) + kStatePadding, kUnscored);
  const TScoreFileResult read = ReadRecordingScoreFile(scoreFileName, file.EpochCount, scores.Params, scores.States);
  AutoScore(scores, file, samplesPerSecond, TScoreKeeping::KeepScored);
  return read;
}
