#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/file/EventFileReader.h"

// One 8-byte record of the event files (.stm, .evt, .rot): a time in ms from
// the recording start, a mask byte, a reserved byte, a flag byte, a reserved
// byte.
struct TEventRecord {
  int32_t Time = 0;
  uint8_t Mask = 0;
  uint8_t Flag = 0;
  bool operator==(const TEventRecord&) const = default;
};
inline constexpr int kEventRecordSize = 8;

// An event file as read: its header and records, checked.
struct TEventRecordFile {
  TEventFile File;
  std::vector<TEventRecord> Records;
  int32_t RecordingSeconds = 0;  // EventRecordingSeconds of the two
};

// Decodes a body of whole records in time order, none before 0 ms and, when
// the header gives the session length, none at or after its end. `records`
// is written only when the body passes.
TEventReadResult DecodeEventRecords(const std::string& path, const TEventFile& file,
                                    std::vector<TEventRecord>& records);

// Reads and decodes an event file of the given type; `into` changes only when
// the whole file passes.
TEventReadResult ReadEventRecordFile(const std::string& path, TEventFileType type, TEventRecordFile& into);

// The session length in seconds: the header's when it gives one, otherwise up
// to the end of the second of the last record (0 without records).
int32_t EventRecordingSeconds(const TEventFileHeader& header, const std::vector<TEventRecord>& records);
