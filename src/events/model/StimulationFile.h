#pragma once

#include <string>

#include "events/file/EventRecords.h"
#include "events/model/StimulationDaq.h"

// What a window keeps of a loaded water lick or foot fault file besides its
// events.
struct TStimulationFile {
  TEventFileHeader Header;
  int32_t RecordingSeconds = 0;
};

// Reads an event file of the given type into daq (header image, records and
// record count) and file. Nothing changes unless the whole file passes.
TEventReadResult LoadStimulationFile(const std::string& path, TEventFileType type, TStimulationDaq& daq,
                                     TStimulationFile& file);
