#pragma once

#include <cstdint>
#include <vector>

#include "events/model/StimulationDaq.h"

struct TLickData {
  int32_t Onset = 0;   // ms
  int32_t Offset = 0;  // ms; the onset until an offset record ends the lick
  int32_t Bout = 0;    // bout number (from 1) on the lick that starts a bout
  int32_t Shock = 0;   // running shock number (from 1) on a shock lick
};

struct TLickBlock {
  int32_t Licks = 0;
  int32_t Bouts = 0;  // bouts whose first lick lies in the block
  int32_t Shocks = 0;
  float LicksPerBout = 0;
  float BoutLength = 0;  // s, mean of the bouts that start in the block
};

struct TLickBurst {
  int32_t Start = 0;  // ms, onset of the first lick
  int32_t End = 0;    // ms, offset of the last lick
  float Length = 0;   // s
};

// Licks, lick bouts and shocks of a water lick recording, in total and per
// time block.
struct TLick : TStimulationDaq {
  int32_t BoutInterval = 300;  // ms: a longer pause before an onset starts a bout
  int32_t LickCount = 0;
  int32_t BoutCount = 0;
  int32_t ShockCount = 0;
  int32_t BlockCount = 0;
  int32_t BlockLength = 3600;  // s
  float LicksPerBout = 0;
  float MeanBoutLength = 0;  // s
  std::vector<TLickData> Licks;
  std::vector<TLickBlock> Blocks;
  std::vector<TLickBurst> Bursts;

  // Walks the first RecordCount records: an onset (flag 1, or 2 with a
  // shock) is a lick, an offset (flag 0) ends the latest lick, other flags
  // are ignored. The first lick, and any lick whose onset comes more than
  // BoutInterval ms after the end of the lick before it, starts a bout.
  // Blocks gets BlockCount entries.
  void DetectLicks();
};
