#pragma once

#include <cstdint>
#include <string>

struct IRFileHeader;

// Date and time of a moment of the recording, "yyyy-MM-dd HH:mm:ss": the
// header's start plus whole seconds. Needs a header the reader accepted.
std::string ReplayClockText(const IRFileHeader& header, int64_t seconds);
