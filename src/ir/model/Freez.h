#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ir/model/DataPoint.h"

struct TBout {
  int32_t StartRecord = 0;
  int32_t StartSecond = 0;
  int32_t RunRecords = 0;
  int32_t RunSeconds = 0;
  float Length = 0.0f;

  void Clear() { StartRecord = StartSecond = RunRecords = RunSeconds = 0; }
};

// Freezing results of a stage, a minute or the whole table.
struct TFreezBlock {
  int32_t Length = 300;
  int32_t Elapsed = 0;
  int32_t BoutCount = 0;
  float Freezing = 0.0f;
  float Cumulative = 0.0f;

  void Clear() {
    Elapsed = BoutCount = 0;
    Freezing = Cumulative = 0.0f;
  }
};

// The freezing detector: still runs in the one-second activity marks that the
// analysis pass leaves in Points become bouts, summed per stage, per minute
// and in total. The detector counts four records per second throughout.
struct TFreez {
  static constexpr int kMinuteBlocks = 15;
  static constexpr int kStageBlocks = 4;
  static constexpr int kRecordsPerSecond = 4;
  // The most records Compute reads: fifteen minute blocks. Points is never
  // sized past it, however long the recording.
  static constexpr int32_t kMostRecords = kMinuteBlocks * 60 * kRecordsPerSecond;

  int32_t RecordCount = 0;
  int32_t DataLength = 0;
  int32_t StageCount = 3;
  int32_t MinuteCount = 0;
  int32_t BoutCount = 0;
  int32_t Threshold = 0;
  float MeanBout = 0.0f;
  std::vector<TDataPoint> Points;
  // The bouts found, then the run being followed when the data ended.
  std::vector<TBout> Bouts;
  std::array<TFreezBlock, kMinuteBlocks> Minutes{};
  std::array<TFreezBlock, kStageBlocks> Stages{};
  TFreezBlock Total;

  TFreez() { ResetStages(); }
  void ResetStages();
  // Zeroes the bouts and blocks in use; lengths stay.
  void Clear();
  // Finds the bouts in the first RecordCount points (no more than the points
  // held and the fifteen minute blocks) and sums the freezing time. Record 0
  // only tells whether record 1 follows activity.
  void Compute();

 private:
  // The stage whose boundaries hold the second; past the last one, the last.
  int StageOf(int32_t second) const;
  void FindBouts(int32_t records);
  void MarkBouts(int32_t records);
  void SumFreezing(int32_t records);
};
