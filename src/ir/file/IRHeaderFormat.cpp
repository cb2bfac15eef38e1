/*
 * Turns the raw header bytes of each file version into one IRFileHeader. The old header carries
 * its own rate and bits per record, read from offsets 0 and 10. The short and full headers share
 * one layout and carry no rate or bits fields; the full header adds text fields and flags after
 * byte 40.
 */
#include "ir/file/IRHeaderFormat.h"

#include "common/LittleEndian.h"
#include "common/StartWords.h"

namespace {

// Beam counts, reserved fields and start values lie at the same relative
// places in every version; only their base offsets differ.
void ReadCommon(IRFileHeader& h, const uint8_t* beams, const uint8_t* start) {
  h.XBeamCount = beams[0];
  h.Reserved9 = beams[1];
  h.YBeamCount = beams[2];
  h.Reserved11 = beams[3];
  h.Reserved12 = ReadU16(beams + 4);
  ReadStartWords(h, start);
}

void ReadCurrent(IRFileHeader& h, const uint8_t* bytes) {
  h = IRFileHeader{};
  // Current headers have no rate or bits field, so the reader's checks meet these fixed values: 4
  // records per second and 32 bits per record.
  h.RecordRate = 4;
  h.BitsPerRecord = 32;
  h.Protocol = ReadText(bytes, 4);
  ReadCommon(h, bytes + 8, bytes + 16);
}

}  // namespace

void ReadOldIRHeader(IRFileHeader& h, const uint8_t (&bytes)[kIROldHeaderBytes]) {
  h = IRFileHeader{};
  h.RecordRate = ReadI32(bytes);
  h.BitsPerRecord = ReadU16(bytes + 10);
  ReadCommon(h, bytes + 4, bytes + 12);
}

void ReadShortIRHeader(IRFileHeader& h, const uint8_t (&bytes)[kIRShortHeaderBytes]) {
  ReadCurrent(h, bytes);
}

void ReadFullIRHeader(IRFileHeader& h, const uint8_t (&bytes)[kIRFullHeaderBytes]) {
  ReadCurrent(h, bytes);
  h.Reserved40 = ReadU16(bytes + 40);
  h.Subject = ReadText(bytes + 44, 32);
  h.Researcher = ReadText(bytes + 76, 32);
  h.Experiment = ReadText(bytes + 108, 32);
  h.Comment = ReadText(bytes + 140, 256);
  h.Flags = ReadI32(bytes + 396);
  h.Extra = ReadText(bytes + 400, 100);
}
