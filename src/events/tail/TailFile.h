#pragma once

#include <string>

#include "events/file/EventFileReader.h"
#include "events/tail/TailData.h"

// What the tail suspension window keeps of a loaded file besides its signal.
struct TTailFile {
  TEventFileHeader Header;
  int32_t RecordingSeconds = 0;  // the seconds the signal covers
  int32_t SampleCount = 0;
};

inline constexpr int32_t kTailSampleRate = 100;

// Reads a tail-suspension file (.sgg): the family's header, then signed
// 16-bit samples at 100 per second, each times the header's scale. A file at
// another rate or sample width, with a scale that is not a positive number,
// with a partial sample or with no samples at all is refused. On success the
// signal goes into data (samples, data length, rate, recording seconds);
// nothing changes unless the whole file passes.
TEventReadResult LoadTailFile(const std::string& path, TData& data, TTailFile& file);
