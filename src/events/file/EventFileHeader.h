#pragma once

#include <cstdint>
#include <string>

#include "events/file/EventFileFormat.h"

// The parsed header of an event recording. Texts are the raw Windows-1252
// bytes of their fields, cut at the first NUL.
struct TEventFileHeader {
  int32_t Version = 0;
  int32_t HeaderSize = 0;
  char Type = 0;
  float Scale = 0;
  int32_t SamplesPerSecond = 0;  // signal files only
  int32_t BytesPerSample = 0;    // signal files only
  int32_t Second = 0, Minute = 0, Hour = 0, Day = 0, Month = 0, Year = 0;
  uint16_t LaneMask = 0;  // rotor-rod files: bit 0..2 lane 1..3 in use
  std::string Subject, Researcher, Experiment, Comment;
  // The session's length; 0 when the recorder did not store it.
  int32_t RecordingSeconds = 0;
};

// Reads the header fields from the first kEventBodyOffset bytes of a file.
TEventFileHeader ParseEventFileHeader(const uint8_t* bytes);

// The start as seconds after midnight and as a day number (days since
// 1899-12-30); false when the start words name no real date and time of day.
bool EventStartOf(const TEventFileHeader& header, int64_t& dayNumber, int& secondOfDay);
