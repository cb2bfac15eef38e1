/*
 * Reads the recording's start time from the header image and maps event times to blocks, whole
 * seconds first: 3,725,000 ms in 3,600 s blocks is block 1.
 */
#include "events/model/StimulationDaq.h"

#include "common/LittleEndian.h"

int TStimulationDaq::StartSecondOfDay() const {
  // The fields are 4-byte words apart and only the low 16 bits are read; 13:05:30 gives 47,130.
  const int second = ReadU16(Header.data() + EventFileOffset::StartWords);
  const int minute = ReadU16(Header.data() + EventFileOffset::StartWords + 4);
  const int hour = ReadU16(Header.data() + EventFileOffset::StartWords + 8);
  return (hour * 60 + minute) * 60 + second;
}

int BlockOfTime(int32_t timeMs, int32_t blockLength) {
  if (timeMs < 0 || blockLength < 1) return -1;
  return timeMs / 1000 / blockLength;
}
