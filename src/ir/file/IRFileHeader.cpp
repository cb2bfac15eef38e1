#include "ir/file/IRFileHeader.h"

#include <cstring>

namespace {

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

int32_t I32(const uint8_t* p) {
  return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) |
                 (uint32_t(p[3]) << 24));
}

// A text field ends at its first NUL or fills its width; never past it.
std::string Text(const uint8_t* p, size_t width) {
  const void* nul = std::memchr(p, 0, width);
  const size_t n = nul ? size_t(static_cast<const uint8_t*>(nul) - p) : width;
  return std::string(reinterpret_cast<const char*>(p), n);
}

// Beam counts, reserved fields and start values lie at the same relative
// places in every version; only their base offsets differ.
void ReadCommon(IRFileHeader& h, const uint8_t* beams, const uint8_t* start) {
  h.XBeamCount = beams[0];
  h.Reserved9 = beams[1];
  h.YBeamCount = beams[2];
  h.Reserved11 = beams[3];
  h.Reserved12 = U16(beams + 4);
  h.Second = I32(start);
  h.Minute = I32(start + 4);
  h.Hour = I32(start + 8);
  h.Day = I32(start + 12);
  h.Month = I32(start + 16);
  h.Year = I32(start + 20);
}

void ReadCurrent(IRFileHeader& h, const uint8_t* bytes) {
  h = IRFileHeader{};
  h.RecordRate = 4;
  h.BitsPerRecord = 32;
  h.Protocol = Text(bytes, 4);
  ReadCommon(h, bytes + 8, bytes + 16);
}

}  // namespace

void ReadOldIRHeader(IRFileHeader& h, const uint8_t (&bytes)[kIROldHeaderBytes]) {
  h = IRFileHeader{};
  h.RecordRate = I32(bytes);
  h.BitsPerRecord = U16(bytes + 10);
  ReadCommon(h, bytes + 4, bytes + 12);
}

void ReadShortIRHeader(IRFileHeader& h, const uint8_t (&bytes)[kIRShortHeaderBytes]) {
  ReadCurrent(h, bytes);
}

void ReadFullIRHeader(IRFileHeader& h, const uint8_t (&bytes)[kIRFullHeaderBytes]) {
  ReadCurrent(h, bytes);
  h.Reserved40 = U16(bytes + 40);
  h.Subject = Text(bytes + 44, 32);
  h.Researcher = Text(bytes + 76, 32);
  h.Experiment = Text(bytes + 108, 32);
  h.Comment = Text(bytes + 140, 256);
  h.Flags = I32(bytes + 396);
  h.Extra = Text(bytes + 400, 100);
}
