#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/HeaderFields.h"
#include "common/RecordingKind.h"

// The version words of the piezo recording format (second word of the lead
// block) and its header sizes are in common/RecordingKind.h.
inline constexpr int kPiezoLeadBlockSize = kLeadBlockSize;
inline constexpr int kPiezoFullHeaderSize = kFullHeaderSize;  // after the lead block

// Offset of the first sample for a version word, or 0 for a version this
// reader does not know.
int PiezoHeaderLength(int32_t version);

// Why a file of fileSize bytes whose lead block holds version cannot be read
// as a piezo recording, as a sentence; empty when the whole header of a
// known version is there. version is not looked at when the file is shorter
// than the lead block.
std::string PiezoHeaderProblem(int64_t fileSize, int32_t version);

// The parsed header of a piezo recording. Texts are the raw Windows-1252 bytes
// of their fields, cut at the first NUL.
struct TPiezoHeader {
  char Type = 0;
  double Scale = 0.0;
  int32_t SamplesPerSecond = 0;
  int32_t Channels = 0;
  int32_t SampleFormat = 0;
  int32_t BytesPerSample = 0;
  int32_t Second = 0, Minute = 0, Hour = 0, Day = 0, Month = 0, Year = 0;
  uint16_t Word = 0;
  std::string Subject, Researcher, Experiment;
  std::string LongText;
  int32_t Value = 0;  // the session's length in seconds where the recorder stored it
  std::string ShortText;
};

// Each setter writes only the fields its header version holds and leaves the
// others as they were. `bytes` must hold at least the header size named.

// The 36 bytes of a version-100 file from offset 0 (lead block included).
void SetOldPiezoHeader(TPiezoHeader& header, const uint8_t* bytes);
// The 40 header bytes that follow the lead block in version 0x10000.
void SetShortPiezoHeader(TPiezoHeader& header, const uint8_t* bytes);
// The 500 header bytes that follow the lead block in versions 0x10001/0x10002.
void SetFullPiezoHeader(TPiezoHeader& header, const uint8_t* bytes);
// As SetFullPiezoHeader for recorders that store the scale as an integer.
void SetFullPiezoHeaderIntScale(TPiezoHeader& header, const uint8_t* bytes);
