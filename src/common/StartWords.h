#pragma once

#include <cstdint>

#include "common/LittleEndian.h"

// Recording headers of every kind store their start as six consecutive
// little-endian 32-bit words: second, minute, hour, day, month, year.
template <typename Header>
void ReadStartWords(Header& header, const uint8_t* words) {
  header.Second = ReadI32(words);
  header.Minute = ReadI32(words + 4);
  header.Hour = ReadI32(words + 8);
  header.Day = ReadI32(words + 12);
  header.Month = ReadI32(words + 16);
  header.Year = ReadI32(words + 20);
}
