#pragma once

#include <cstdint>
#include <vector>

#include "common/signal/BWBPF.h"
#include "common/signal/BWBSF.h"
#include "common/signal/BWHPF.h"
#include "common/signal/BWLPF.h"

// The immobility of one block or period.
struct TSum {
  double Inactive = 0;  // s
  double Percent = 0;   // of the covered seconds
  int32_t Seconds = 0;  // covered by samples
  void Clear() { *this = TSum(); }
};

// A tail-suspension signal and its immobility analysis: a sample at or below
// a percent of the signal's maximum is still, and a still run counts once it
// has lasted the time threshold.
class TData {
 public:
  TData();

  std::vector<double> Samples;  // 100 per second
  int32_t SampleRate = 0;
  int32_t DataLength = 0;
  int32_t RecordingSeconds = 0;
  int32_t AnalysisLength = 0;  // s
  int32_t AnalysisBlocks = 0;  // AnalysisLength / 60: the blocks shown
  int32_t BlockCount = 0;      // from time 0 to the end of the analysis
  int32_t BlockLength = 0;     // s
  int32_t SamplesPerBlock = 0;
  int32_t TimeThreshold = 0;  // ms
  int32_t StartSecond = 0;
  int32_t StartBlock = 0;
  // Percent of the maximum at or below which a sample is still (0-100). Kept
  // as the percent, not as a fraction, so that the comparison is exact.
  int32_t AmpThreshold = 50;
  float MaxAmplitude = 1000;
  float TotalInactive = 0;    // s, over the shown blocks
  float InactivePercent = 0;  // of AnalysisLength
  std::vector<TSum> Blocks;
  TSum FirstMinutes;  // minutes 1-2
  TSum LaterMinutes;  // minutes 3-6

  // The window's filters, for a future cleaning of the signal.
  TBWLPF LowPass;
  TBWHPF HighPass;
  TBWBSF BandStop;
  TBWBPF BandPass;

  void SetRate(int32_t rate) { SampleRate = rate; }
  void SetDataLength(int32_t n);
  void SetBlocks(int32_t count, int32_t length, int32_t samplesPerBlock);
  void SetAmpThreshold(int32_t percent) { AmpThreshold = percent; }

  // Walks the signal from its first sample to the end of the analysis range
  // (or of the signal), summing the still time per block and per period,
  // then takes the percentages of the shown blocks from StartBlock on.
  void AnalyzeImmobility();
};
