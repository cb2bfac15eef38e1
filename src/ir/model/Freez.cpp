#include "ir/model/Freez.h"

#include <algorithm>

void TFreez::ResetStages() {
  StageCount = 3;
  for (int k = 0; k < 3; ++k) Stages[size_t(k)].Length = 300;
}

void TFreez::Clear() {
  const int bouts = std::clamp(BoutCount, 0, int(Bouts.size()));
  for (int b = 0; b < bouts; ++b) Bouts[size_t(b)].Clear();
  for (int k = 0; k < std::clamp(StageCount, 0, kStageBlocks); ++k) Stages[size_t(k)].Clear();
  for (int m = 0; m < std::clamp(MinuteCount, 0, kMinuteBlocks); ++m) Minutes[size_t(m)].Clear();
  Total.Clear();
}
