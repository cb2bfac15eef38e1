#pragma once

#include <cstdint>

// Results of one time block, of one zone within a block, or of a zone over
// the whole analysis window. Times derived from record counts are whole
// seconds; distances are mm.
struct TBlockData {
  int32_t BlockLength = 0;
  int32_t RecordRate = 0;
  int32_t Entries = 0;
  int32_t InsideRecords = 0;
  int32_t ActiveRecords = 0;
  int32_t RearRecords = 0;
  int32_t MovedRecords = 0;
  int32_t TravelChecks = 0;
  int32_t FineMoveChecks = 0;
  int32_t RearEpisodes = 0;
  double Latency = 0.0;
  double ActTime = 0.0;
  double RearTime = 0.0;
  double MoveTime = 0.0;
  double TravelTime = 0.0;
  double FineMoveTime = 0.0;
  double Distance = 0.0;
  double TravelDistance = 0.0;
  double FineMoveDistance = 0.0;
  double TravelSpeed = 0.0;
  double FineMoveSpeed = 0.0;
  double TurnSum = 0.0;
  double TurnPositiveSum = 0.0;
  double TurnNegativeSum = 0.0;
  double Turns = 0.0;
  double TurnsPositive = 0.0;
  double TurnsNegative = 0.0;
  double RotationsPositive = 0.0;
  double RotationsNegative = 0.0;

  // Zeroes every result; the block length and record rate stay.
  void Clear();
  void SetBlockLength(int32_t seconds) { BlockLength = seconds; }
  void SetRecordRate(int32_t rate) { RecordRate = rate; }
  void ComputeAverages();

  double GetActPercent() const { return BlockLength == 0 ? 0.0 : ActTime * 100 / BlockLength; }
  double GetActTime(int32_t divisor) const { return ActTime / divisor; }
  double GetTravelDistance(int32_t divisor) const { return TravelDistance / divisor; }
  double GetTravelSpeed() const { return TravelSpeed; }
  double GetRearTime(int32_t divisor) const { return RearTime / divisor; }
  double GetMoveCount() const { return MovedRecords; }
  double GetMoveTime(int32_t divisor) const { return MoveTime / divisor; }
  double GetMovePercent() const { return BlockLength == 0 ? 0.0 : MoveTime / BlockLength * 100; }
  double GetTravelTime(int32_t divisor) const { return TravelTime / divisor; }
  double GetFineMoveDistance(int32_t divisor) const { return FineMoveDistance / divisor; }
  double GetFineMoveTime(int32_t divisor) const { return FineMoveTime / divisor; }
};
