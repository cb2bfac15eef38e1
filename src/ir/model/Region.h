#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ir/model/BlockData.h"
#include "ir/model/Geometry.h"

// A zone of the cage with its whole-window and per-block results.
struct TRegion : TRectangle {
  std::string Name;
  uint8_t Inside = 0;  // the animal was inside at the previous record
  int32_t BlockCount = 0;
  int32_t BlockLength = 0;
  int32_t RecordRate = 0;
  TBlockData Whole;
  std::vector<TBlockData> Blocks;

  void SetBlockLength(int32_t seconds);
  void SetRecordRate(int32_t rate);
  void ClearBlocks();
  void ComputeBlocks();
};
