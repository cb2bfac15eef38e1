#pragma once

#include <cstdint>
#include <vector>

#include "events/model/StimulationDaq.h"

struct TFootDropData {
  int32_t Start = 0;  // ms, the onset that started the drop
  int32_t End = 0;    // ms, the latest offset since; the start until one comes
  int32_t Shock = 0;  // 1 when the starting onset carried a shock
};

struct TFootDropBlock {
  int32_t Drops = 0;   // drops that start in the block
  int32_t Shocks = 0;  // of those, the ones that started with a shock
};

// Foot drops and shocks of a foot fault recording, in total and per block.
struct TFootDrops : TStimulationDaq {
  int32_t AnalysisEnd = 0;    // s: records from this whole second on are not analysed
  int32_t DropInterval = 500; // ms
  int32_t BlockCount = 0;
  int32_t BlockLength = 3600;  // s
  int32_t DropCount = 0;
  int32_t ShockCount = 0;
  std::vector<TFootDropData> Drops;
  std::vector<TFootDropBlock> Blocks;

  // Walks the first RecordCount records up to AnalysisEnd: the first onset
  // (flag 1, or 2 with a shock), and any onset more than DropInterval ms after
  // the end of the latest drop, starts a drop; any other flag is an offset
  // that ends the latest drop. The record list itself is left whole.
  // Blocks gets BlockCount entries.
  void DetectFootDrops();
};
