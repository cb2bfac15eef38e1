#pragma once

#include <cstdint>
#include <string>

struct TBlockSize {
  int Hours = 0, Minutes = 0, Seconds = 0;
};

// The default time block for a recording of lengthSeconds with the given
// protocol code. The tests overlap on purpose and the last that holds wins,
// so 18001 to 21600 s gives 30 minutes.
TBlockSize DefaultBlockSize(int64_t lengthSeconds, const std::string& protocol);
