#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The record of a general event file. Nothing fills it yet: the event window
// holds one for the day it is given a purpose.
struct TEventTypeTable {
  int32_t Time = 0;
  uint8_t Type = 0;
  uint8_t Reserved[3] = {};
};

struct TEvents {
  int32_t Event = 0;
  int32_t Type = 0;
  int32_t Onset = 0;
  int32_t Offset = 0;
};

struct TEventDaq {
  std::array<uint8_t, 512> Header{};
  std::vector<TEventTypeTable> EventTypes;
  std::vector<TEvents> Events;
};
