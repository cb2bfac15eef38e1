#pragma once

#include <cstdint>
#include <string>

// The parsed header of an .ira recording. Texts are the raw Windows-1252
// bytes of their field, cut at the first NUL (Cp1252ToUtf8 shows them).
struct IRFileHeader {
  std::string Protocol;  // four-letter code; empty for an old header
  int32_t RecordRate = 0;
  int32_t BitsPerRecord = 0;
  uint8_t XBeamCount = 0;
  uint8_t Reserved9 = 0;
  uint8_t YBeamCount = 0;
  uint8_t Reserved11 = 0;
  uint16_t Reserved12 = 0;
  int32_t Second = 0, Minute = 0, Hour = 0, Day = 0, Month = 0, Year = 0;
  uint16_t Reserved40 = 0;
  std::string Subject, Researcher, Experiment, Comment;
  int32_t Flags = 0;
  std::string Extra;

  // Option bit 1: the cage has a metal top, so two top beams see the lid.
  bool MetalTop() const { return (Flags & 2) != 0; }
};
