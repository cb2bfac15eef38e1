#include "sleep/scoring/AutoScore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/stats/Statistics.h"
#include "sleep/file/ScoreFile.h"

namespace {

constexpr int kHalf = kSubEpochCount / 2;

bool Above(double value, double factor, double reference) { return value > factor * reference; }

// The epoch's and its sub-epochs' sums, maxima and minima in one pass. Each
// sum runs in sample order from 0.0, as a pass of its own would, so the
// results are those of the separate passes. An empty sub-epoch (an epoch
// shorter than kSubEpochCount samples) and an empty epoch read 0.
void MeasureEpoch(const float* epoch, int length, int sub, TSeg& seg, double* means, double* maxima,
                  double* minima) {
  double sum = 0.0, hi = length > 0 ? epoch[0] : 0.0, lo = hi;
  int i = 0;
  for (int j = 0; j < kSubEpochCount; ++j) {
    double subSum = 0.0, subHi = 0.0, subLo = 0.0;
    for (int k = 0; k < sub; ++k, ++i) {
      const double v = epoch[i];
      sum += v;
      subSum += v;
      if (k == 0 || v > subHi) subHi = v;
      if (k == 0 || v < subLo) subLo = v;
      if (v > hi) hi = v;
      if (v < lo) lo = v;
    }
    means[j] = sub > 0 ? subSum / sub : 0.0;
    maxima[j] = subHi;
    minima[j] = subLo;
  }
  for (; i < length; ++i) {
    const double v = epoch[i];
    sum += v;
    if (v > hi) hi = v;
    if (v < lo) lo = v;
  }
  seg.Mean = length > 0 ? sum / length : 0.0;
  double squares = 0.0;
  for (i = 0; i < length; ++i) squares += (epoch[i] - seg.Mean) * (epoch[i] - seg.Mean);
  seg.SD = length > 1 ? std::sqrt(squares / (length - 1)) : 0.0;
  seg.Max = hi;
  seg.Min = lo;
}

}  // namespace

void ComputeActivity(const int8_t* raw, float* activity, int n) {
  if (n <= 0) return;
  activity[0] = raw[0];
  for (int i = 1; i < std::min(n, 4); ++i) activity[i] = float(std::abs(int(raw[i])));
  for (int i = 4; i < n; ++i) activity[i] = float(std::abs(int(raw[i]) - int(raw[i - 4])));
}

void MeasureEpochs(TScores& scores, const float* activity, int epochCount, int samplesPerEpoch) {
  const int length = samplesPerEpoch;
  const int sub = length / kSubEpochCount;
  double* means = scores.SubMeans.data();
  double* maxima = scores.SubMaxima.data();
  double* minima = scores.SubMinima.data();
  for (int e = 0; e < epochCount; ++e) {
    TSeg& seg = scores.Segs[size_t(e)];
    MeasureEpoch(activity + int64_t(e) * length, length, sub, seg, means, maxima, minima);
    seg.MeanOfSubMax = ArrayMean(maxima, kSubEpochCount);
    seg.MaxOfMeans = ArrayMax(means, kSubEpochCount);
    seg.MinOfMeans = ArrayMin(means, kSubEpochCount);
    seg.FirstM = ArrayMean(means, kHalf);
    seg.SecondM = ArrayMean(means + kHalf, kHalf);
    seg.FirstMax = ArrayMax(means, kHalf);
    seg.SecondMax = ArrayMax(means + kHalf, kHalf);
  }
  // The work buffer holds the last epoch, as it always has.
  if (epochCount > 0 && length > 0) {
    const float* last = activity + int64_t(epochCount - 1) * length;
    std::copy(last, last + length, scores.EpochBuffer.data());
  }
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

void AutoScore(TScores& scores, TPFile& file, int samplesPerSecond, TScoreKeeping keeping) {
  const int length = samplesPerSecond * file.EpochSeconds;
  if (length < 1) return;
  const int samples = std::clamp(file.SampleCount, 0, int(std::min(file.RawSamples.size(), file.Samples.size())));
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

  ComputeActivity(file.RawSamples.data(), file.Samples.data(), samples);
  MeasureEpochs(scores, file.Samples.data(), n, length);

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
}

bool ScoreLoadedRecording(TScores& scores, TPFile& file, int samplesPerSecond, const std::string& scoreFileName) {
  scores.Params = TScoreParams();
  scores.States.assign(size_t(std::max(file.EpochCount, 0)) + kStatePadding, kUnscored);
  const bool read = ReadScoreFile(scoreFileName, scores.Params, scores.States);
  AutoScore(scores, file, samplesPerSecond, TScoreKeeping::KeepScored);
  return read;
}
