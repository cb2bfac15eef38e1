#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "events/file/EventFileFormat.h"

// One event of a water lick or foot fault recording, in time order.
struct TStimulationTypeTable {
  int32_t Offset = 0;  // ms from the recording start
  uint8_t Mask = 0;    // shown in the record list only
  uint8_t Flag = 0;    // 0 offset, 1 onset, 2 onset with a shock
};

// The event list of one recording. A reader fills Header, Records and
// RecordCount; the detections read them.
struct TStimulationDaq {
  // The file's bytes 0..503: the start second, minute and hour are the
  // 32-bit words at 28, 32 and 36, of which the low 16 bits count.
  std::array<uint8_t, 504> Header{};
  std::vector<TStimulationTypeTable> Records;
  int32_t RecordCount = 0;

  // The start's hour, minute and second as seconds after midnight.
  int StartSecondOfDay() const;
};

// The block an event at t ms belongs to with blocks of blockLength seconds:
// whole seconds first, then whole blocks. Before time 0 there is no block (-1).
int BlockOfTime(int32_t timeMs, int32_t blockLength);
