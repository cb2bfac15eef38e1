/*
 * Resets and finishes one block's results. Clear keeps the block length and record rate.
 * ComputeAverages turns record counts into seconds, distances into speeds and degree sums into
 * turns.
 */
#include "ir/model/BlockData.h"

#include <initializer_list>

void TBlockData::Clear() {
  const int32_t length = BlockLength, rate = RecordRate;
  *this = TBlockData{};
  BlockLength = length;
  RecordRate = rate;
}

void TBlockData::ComputeAverages() {
  if (RecordRate != 0) {
    // These are integer divisions: 10 active records at rate 4 give 2 s, not 2.5.
    ActTime = ActiveRecords / RecordRate;
    MoveTime = MovedRecords / RecordRate;
    RearTime = RearRecords / RecordRate;
    TravelTime = TravelChecks;
    FineMoveTime = FineMoveChecks;
  }
  // With 0.1 s or less, the speed keeps its earlier value, which is zero after Clear.
  if (TravelTime > 0.1) TravelSpeed = TravelDistance / TravelTime;
  if (FineMoveTime > 0.1) FineMoveSpeed = FineMoveDistance / FineMoveTime;
  // At 360 per turn, a sum of 720 gives 2 turns.
  Turns = TurnSum / 360;
  TurnsPositive = TurnPositiveSum / 360;
  TurnsNegative = TurnNegativeSum / 360;
  // Tables print a negative zero as "-0.00"; adding +0.0 makes any zero
  // positive, whatever arithmetic produced it.
  for (double* v : {&TurnSum, &TurnPositiveSum, &TurnNegativeSum, &Turns, &TurnsPositive,
                    &TurnsNegative, &RotationsPositive, &RotationsNegative})
    *v += 0.0;
}
