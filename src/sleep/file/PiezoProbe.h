#pragma once

#include <cstdint>
#include <string>

// What the main window needs to know of a .piz file before it hands the file
// to the sleep score window: the version word of the 12-byte lead block and
// the recording type code, the first byte of the header that follows it.
struct TPiezoProbe {
  bool LeadBlockRead = false;  // the file opened and holds the whole lead block
  int32_t Version = 0;         // the lead block's second word
  bool HeaderRead = false;     // the file holds the whole header of its version
  char Type = 0;               // the header's type code, when HeaderRead
  // Why a file that is there cannot be a piezo recording (too short, an
  // unknown version); empty when it is one or there is no such file.
  std::string Problem;
};

TPiezoProbe ProbePiezoFile(const std::string& path);
