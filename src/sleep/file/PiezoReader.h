#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sleep/file/PFile.h"
#include "sleep/file/PiezoHeader.h"

// The message for a file that cannot be opened at all.
inline constexpr const char* kCannotOpenPiezoFile = "Cannot open piezo file.";

struct TPiezoLoadResult {
  bool Loaded = false;
  std::string Message;  // why the file was refused; empty when loaded
  // What the user should know of a loaded file: that it ends before the
  // length its header gives. Empty when there is nothing to say.
  std::string Notice;
};

// Loads piezo recordings (.piz) into a header and a TPFile. The whole file is
// checked before anything is allocated or changed, so a refused file leaves the
// recording loaded before it exactly as it was. The samples are read straight
// into new storage that replaces the TPFile's only when the whole file was
// read; nothing file-sized is kept between loads.
class TPiezoReader {
 public:
  TPiezoLoadResult Load(const std::string& path, TPiezoHeader& header, TPFile& file,
                        int32_t& fileVersion);
};
