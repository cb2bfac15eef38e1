#pragma once

#include <cstdint>
#include <string>

// A recording's length as the file grid shows it, "dd:hh:mm:ss", every field
// at least two digits, zero-filled (more days take more digits).
std::string LengthText(int64_t seconds);
