#include "events/tail/TailData.h"

#include <algorithm>
#include <cmath>

#include "common/stats/Statistics.h"

namespace {

constexpr int kSamplesPerSecond = 100;

double PercentOf(double seconds, int32_t covered) { return covered > 0 ? seconds / covered * 100 : 0; }

// "At or below percent % of the maximum", decided exactly: the rounded level
// settles every sample but one equal to it, and for that one the sign of
// 100 x sample - maximum x percent does. The product of a float and a
// percent is exact, and fma rounds the difference once, keeping its sign.
class TStillLevel {
 public:
  TStillLevel(float maximum, int32_t percent) : product_(double(maximum) * percent), level_(product_ / 100) {}
  bool IsStill(double sample) const {
    if (sample != level_) return sample < level_;
    return std::fma(sample, 100.0, -product_) <= 0;
  }

 private:
  double product_, level_;
};

}  // namespace

TData::TData() {
  SetRate(kSamplesPerSecond);
  SetDataLength(60000);
  SetBlocks(10, 60, 6000);
}

void TData::SetDataLength(int32_t n) {
  DataLength = std::max(n, 0);
  Samples.assign(size_t(DataLength), 0.0);
}

void TData::SetBlocks(int32_t count, int32_t length, int32_t samplesPerBlock) {
  BlockCount = std::max(count, 0);
  BlockLength = length;
  SamplesPerBlock = samplesPerBlock;
  Blocks.assign(size_t(BlockCount), TSum());
}

void TData::AnalyzeImmobility() {
  // Never past the blocks, whatever the block sizes say, nor past the signal.
  const int64_t wanted =
      std::min(int64_t(BlockCount) * SamplesPerBlock, int64_t(BlockCount) * BlockLength * kSamplesPerSecond);
  const int n = int(std::clamp<int64_t>(wanted, 0, int64_t(Samples.size())));
  TotalInactive = 0;
  InactivePercent = 0;
  for (TSum& block : Blocks) block.Clear();
  FirstMinutes.Clear();
  LaterMinutes.Clear();
  if (n == 0 || BlockLength <= 0) return;

  MaxAmplitude = float(ArrayMax(Samples.data(), n));
  const TStillLevel still(MaxAmplitude, AmpThreshold);
  const int runLimit = TimeThreshold / 10;
  const double thresholdSeconds = 0.001 * TimeThreshold;
  int run = 0;
  for (int i = 0; i < n; ++i) {
    const int s = i / kSamplesPerSecond, m = s / 60;
    TSum& block = Blocks[size_t(s / BlockLength)];
    block.Seconds = s % BlockLength + 1;
    if (!still.IsStill(Samples[size_t(i)])) {
      run = 0;
      continue;
    }
    if (run >= runLimit) {
      const double add = run == runLimit ? thresholdSeconds : 0.01;
      block.Inactive += add;
      if (m < 2)
        FirstMinutes.Inactive += add;
      else if (m < 6)
        LaterMinutes.Inactive += add;
    }
    ++run;
  }

  const int last = std::min(StartBlock + AnalysisBlocks, BlockCount);
  double total = 0;
  for (int b = std::max(StartBlock, 0); b < last; ++b) {
    TSum& block = Blocks[size_t(b)];
    block.Percent = PercentOf(block.Inactive, block.Seconds);
    total += block.Inactive;
  }
  TotalInactive = float(total);
  if (StartBlock == 0) {
    // Over the seconds of each period that the walk covered: a short
    // analysis does not dilute minutes it never reached.
    const int coveredSeconds = (n + kSamplesPerSecond - 1) / kSamplesPerSecond;
    FirstMinutes.Seconds = std::min(coveredSeconds, 120);
    LaterMinutes.Seconds = std::clamp(coveredSeconds - 120, 0, 240);
    FirstMinutes.Percent = PercentOf(FirstMinutes.Inactive, FirstMinutes.Seconds);
    LaterMinutes.Percent = PercentOf(LaterMinutes.Inactive, LaterMinutes.Seconds);
  }
  InactivePercent = AnalysisLength > 0 ? float(total / AnalysisLength * 100) : 0;
}
