#pragma once

#include <cstdint>
#include <vector>

#include "sleep/file/ScoreParams.h"

// Epoch states as the score file stores them.
inline constexpr int8_t kUnscored = 0;
inline constexpr int8_t kWake = 1;
inline constexpr int8_t kSleep = 2;

// States kept past the last epoch: 30 minutes of 10-second epochs, so the
// raw-data viewer can page past the end of the recording.
inline constexpr int kStatePadding = 180;

// Activity statistics of one epoch; "sub" values are over its 10 sub-epochs.
struct TSeg {
  double Max = 0, Min = 0, Mean = 0, SD = 0;
  double MeanOfSubMax = 0;
  double MinOfMeans = 0, MaxOfMeans = 0;
  double FirstM = 0, SecondM = 0;      // mean of sub-epoch means 1-5 and 6-10
  double FirstMax = 0, SecondMax = 0;  // largest of sub-epoch means 1-5 and 6-10
};

// Kept in the score model's layout; no scoring step fills it.
struct TMiniSeg {};

// The sleep score window's scoring data: analysis range, parameter block,
// epoch states and per-epoch statistics.
class TScores {
 public:
  TScores() { ResizeMiniSegs(Params.Get(TScoreParams::kSubEpochs)); }

  int BlockSeconds = 0;
  int DataSeconds = 0;
  int DelaySeconds = 0;
  int AnalysisEnd = 0;
  int AnalysisSeconds = 0;
  int RecStartDay = 0, RecStartHour = 0, RecStartMin = 0, RecStartSec = 0;
  int RecStartClock = 0;
  int StartClock = 0;
  int DelayDay = 0, DelayHour = 0, DelayMin = 0, DelaySec = 0;
  int StartClockDay = 0, StartClockHour = 0, StartClockMin = 0, StartClockSec = 0;
  int AnalysisDay = 0, AnalysisHour = 0, AnalysisMin = 0, AnalysisSec = 0;
  double SleepMean = 0.0;  // M: mean activity of the epochs scored sleep by the first passes
  TScoreParams Params;
  std::vector<int8_t> States;
  std::vector<double> EpochBuffer;
  std::vector<TSeg> Segs;
  std::vector<TMiniSeg> MiniSegs;
  std::vector<double> SubMeans, SubMaxima, SubMinima;
  std::vector<float> BlockWake, BlockSleep;
  std::vector<int> BlockScored;

  void ResizeMiniSegs(int n) { MiniSegs.resize(n > 0 ? size_t(n) : 0); }
};
