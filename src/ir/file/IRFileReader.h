#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ir/file/IRHeaderFormat.h"
#include "ir/model/Record.h"

// Why a file was refused. CannotOpen is the file system's refusal (the
// locomotion window's "Cannnot Open IR File", named); the others mean the
// bytes are not an infrared recording's.
enum class TIRFileError {
  None,
  CannotOpen,
  ReadFailed,
  TooShort,
  UnknownVersion,
  BadHeaderSize,
  BadProtocol,
  BadRecordRate,
  BadBitsPerRecord,
  NoBeams,
  TooManyBeams,
  BadStartTime,
  NoRecords,
  PartialRecord,
  TooLarge,
  OutOfMemory,  // the recording is good, but there is not enough memory to hold it
};

// A recording longer than this (48 days at 4 records per second) is refused
// before anything is allocated for it.
constexpr int64_t kMaxIRRecords = int64_t(1) << 24;

// What the lead block and header of a file say, validated.
struct TIRFileInfo {
  std::array<uint32_t, 3> IdBlock{};  // for an old file, its first 12 bytes
  uint32_t Version = 0;              // IdBlock[1]; below 0x10000 for an old file
  IRFileHeader Header;
  int64_t FileSize = 0;
  int64_t RecordOffset = 0;  // where the first record begins: 36, 52 or 512
  int32_t RecordCount = 0;   // whole 4-byte records after the header
  int32_t RecordingSeconds = 0;
};

struct TIRRecording {
  std::string Path;
  TIRFileInfo Info;
  std::vector<TRecord> Records;
};

template <typename T>
struct TIRResult {
  TIRFileError Error = TIRFileError::None;
  // "<file name>: <what is wrong>." ("<file name>: Cannnot Open IR File."
  // when the file cannot be opened); empty on success.
  std::string Message;
  T Value{};
  bool Ok() const { return Error == TIRFileError::None; }
};

// Both readers refuse what an acquisition program never writes: an unknown
// version, a lead block whose header size is not its version's, a protocol
// code that is not text, a rate other than the current headers' 4 records
// per second (any positive rate in an old header), other than 32 bits per
// record, no floor beams or more than 8 in a row, an invalid start, and a
// record area that is empty, not whole 4-byte records, or too large. So
// another kind of file renamed .ira is refused rather than analysed, and a
// lead block or header that no beam recording has is refused with what the
// file is, when its bytes say it is a piezo or event recording, or else with
// "it is not a beam recording" and why.

// Reads only the lead block and header (the group window's header probe).
TIRResult<TIRFileInfo> ProbeIRFile(const std::string& path);

// Reads and validates a whole recording; nothing is committed anywhere.
TIRResult<TIRRecording> ReadIRFile(const std::string& path);
