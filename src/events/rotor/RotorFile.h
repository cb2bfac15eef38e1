#pragma once

#include <string>

#include "events/file/EventRecords.h"
#include "events/rotor/RotorDaq.h"

// What the rotarod window keeps of a loaded file besides its events.
struct TRotorFile {
  TEventFileHeader Header;
  int32_t RecordingSeconds = 0;
};

// Reads a rotor-rod file into daq (records, record count, lane mask from the
// header) and file. A file without records is refused with "No Rotor Data".
// Nothing changes unless the whole file passes.
TEventReadResult LoadRotorFile(const std::string& path, TRotorDaq& daq, TRotorFile& file);
