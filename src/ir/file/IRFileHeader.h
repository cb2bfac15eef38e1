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

// Header sizes of the versions and where each one's records begin.
constexpr int kIRLeadBlockBytes = 12;
constexpr int kIROldHeaderBytes = 36;
constexpr int kIRShortHeaderBytes = 40;
constexpr int kIRFullHeaderBytes = 500;
constexpr uint32_t kIRVersionShort = 0x10000;
constexpr uint32_t kIRVersionFull1 = 0x10001;
constexpr uint32_t kIRVersionFull2 = 0x10002;
constexpr uint32_t kIRVersionFull4 = 0x10004;

// The three header conversions. Each empties the destination first, then
// copies what its version carries from exactly that many bytes.
void ReadOldIRHeader(IRFileHeader& header, const uint8_t (&bytes)[kIROldHeaderBytes]);
void ReadShortIRHeader(IRFileHeader& header, const uint8_t (&bytes)[kIRShortHeaderBytes]);
void ReadFullIRHeader(IRFileHeader& header, const uint8_t (&bytes)[kIRFullHeaderBytes]);
