#include "ir/file/IRFileReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/FileName.h"
#include "common/LargeBuffer.h"
#include "common/LittleEndian.h"
#include "common/RecordingKind.h"
#include "ir/file/RecordingTimes.h"

namespace {

constexpr int kIRRecordBytes = 4;
// Current headers are written at a fixed 4 records per second.
constexpr int32_t kCurrentRecordRate = 4;
constexpr int kMostBeamsInARow = 8;

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[200];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// A refusal naming the file, as the other readers word theirs. A folder
// given with a trailing slash has no name part: the whole path names it.
template <typename T>
TIRResult<T> Refuse(TIRFileError error, const std::string& path, const std::string& what) {
  const std::string name = FileNamePart(path);
  TIRResult<T> r;
  r.Error = error;
  r.Message = (name.empty() ? path : name) + ": " + what + ".";
  return r;
}

// The locomotion window's own words, named: opening a lone .piz tries its
// .ira partner first, and the user has to see which file is missing.
template <typename T>
TIRResult<T> CannotOpen(const std::string& path) {
  return Refuse<T>(TIRFileError::CannotOpen, path, "Cannnot Open IR File");
}

// A lead block or header that no beam recording has: the refusal says what
// the file is when its bytes plainly say so (a piezo or event recording given
// the .ira extension), and otherwise that it is not a beam recording and why.
template <typename T>
TIRResult<T> NotABeamRecording(TIRFileError error, const std::string& path, const uint8_t* bytes, int64_t available,
                               const std::string& why) {
  const std::string kind = RecordingKindOf(bytes, size_t(available));
  return Refuse<T>(error, path,
                   kind.empty() ? "it is not a beam recording (" + why + ")" : "it is " + kind + ", not a beam recording");
}

template <size_t N>
void Copy(uint8_t (&to)[N], const uint8_t* from) {
  std::memcpy(to, from, N);
}

// The protocol code is up to four printable characters, then zero bytes.
bool IsProtocolText(const uint8_t* code) {
  bool ended = false;
  for (int i = 0; i < 4; ++i) {
    if (code[i] == 0)
      ended = true;
    else if (ended || code[i] < 0x20 || code[i] > 0x7E)
      return false;
  }
  return true;
}

struct TProblem {
  TIRFileError Error = TIRFileError::None;
  std::string What;
};

// The header's own checks, in the order of its fields; rate and bits are the
// header's fields as written (the current headers' conversion replaces them).
TProblem HeaderProblem(const IRFileHeader& h, const uint8_t* protocol, int32_t rate, int32_t bits) {
  const bool old = protocol == nullptr;
  if (!old && !IsProtocolText(protocol))
    return {TIRFileError::BadProtocol, Format("the protocol code is not text: bytes %02X %02X %02X %02X",
                                              protocol[0], protocol[1], protocol[2], protocol[3])};
  if (old ? rate < 1 : rate != kCurrentRecordRate)
    return {TIRFileError::BadRecordRate,
            old ? Format("%d records per second", rate)
                : Format("%d records per second, expected %d", rate, kCurrentRecordRate)};
  if (bits != 32) return {TIRFileError::BadBitsPerRecord, Format("%d bits per record, expected 32", bits)};
  if (h.XBeamCount == 0 && h.YBeamCount == 0) return {TIRFileError::NoBeams, "no floor beams"};
  if (h.XBeamCount > kMostBeamsInARow || h.YBeamCount > kMostBeamsInARow)
    return {TIRFileError::TooManyBeams, Format("%d X and %d Y beams, a row holds at most %d", int(h.XBeamCount),
                                               int(h.YBeamCount), kMostBeamsInARow)};
  if (!ValidRecordingStart(h))
    return {TIRFileError::BadStartTime,
            Format("invalid start %d-%d-%d %d:%d:%d", h.Year, h.Month, h.Day, h.Hour, h.Minute, h.Second)};
  return {};
}

// The records fill the rest of the file.
TProblem RecordAreaProblem(int64_t bytes) {
  if (bytes < kIRRecordBytes) return {TIRFileError::NoRecords, "no records after the header"};
  if (bytes % kIRRecordBytes != 0)
    return {TIRFileError::PartialRecord,
            Format("the %lld bytes after the header are not whole 4-byte records", (long long)bytes)};
  if (bytes / kIRRecordBytes > kMaxIRRecords)
    return {TIRFileError::TooLarge, Format("%lld records, more than the %lld that can be analysed",
                                           (long long)(bytes / kIRRecordBytes), (long long)kMaxIRRecords)};
  return {};
}

// Parses the first bytes of a file (up to 512) whose total size is size.
TIRResult<TIRFileInfo> ParseLeadAndHeader(const std::string& path, const uint8_t* bytes, int64_t available,
                                          int64_t size) {
  using R = TIRResult<TIRFileInfo>;
  if (size < kIRLeadBlockBytes)
    return Refuse<TIRFileInfo>(TIRFileError::TooShort, path,
                               Format("%lld bytes are too short for an IR recording", (long long)size));
  R r;
  TIRFileInfo& info = r.Value;
  info.FileSize = size;
  for (int w = 0; w < 3; ++w) info.IdBlock[size_t(w)] = ReadU32(bytes + 4 * w);
  info.Version = info.IdBlock[1];

  int headerBytes;
  if (info.Version < kIRVersionShort) {
    headerBytes = kIROldHeaderBytes;
    info.RecordOffset = kIROldHeaderBytes;
  } else if (info.Version == kIRVersionShort) {
    headerBytes = kIRShortHeaderBytes;
    info.RecordOffset = kIRLeadBlockBytes + kIRShortHeaderBytes;
  } else if (info.Version == kIRVersionFull1 || info.Version == kIRVersionFull2 ||
             info.Version == kIRVersionFull4) {
    headerBytes = kIRFullHeaderBytes;
    info.RecordOffset = kIRLeadBlockBytes + kIRFullHeaderBytes;
  } else {
    return NotABeamRecording<TIRFileInfo>(TIRFileError::UnknownVersion, path, bytes, available,
                                          Format("unknown version 0x%X", unsigned(info.Version)));
  }
  const bool old = headerBytes == kIROldHeaderBytes;
  // An old file has no lead block: its third word belongs to the header.
  if (!old && info.IdBlock[2] != uint32_t(headerBytes))
    return NotABeamRecording<TIRFileInfo>(TIRFileError::BadHeaderSize, path, bytes, available,
                                          Format("header size %u for version 0x%X, expected %d",
                                                 unsigned(info.IdBlock[2]), unsigned(info.Version), headerBytes));
  if (available < info.RecordOffset)
    return Refuse<TIRFileInfo>(TIRFileError::TooShort, path,
                               Format("%lld bytes are too short for the header (%lld bytes)", (long long)size,
                                      (long long)info.RecordOffset));

  const uint8_t* header = bytes + (info.RecordOffset - headerBytes);
  if (old) {
    uint8_t raw[kIROldHeaderBytes];
    Copy(raw, header);
    ReadOldIRHeader(info.Header, raw);
  } else if (headerBytes == kIRShortHeaderBytes) {
    uint8_t raw[kIRShortHeaderBytes];
    Copy(raw, header);
    ReadShortIRHeader(info.Header, raw);
  } else {
    uint8_t raw[kIRFullHeaderBytes];
    Copy(raw, header);
    ReadFullIRHeader(info.Header, raw);
  }

  const IRFileHeader& h = info.Header;
  const TProblem problem = old ? HeaderProblem(h, nullptr, h.RecordRate, h.BitsPerRecord)
                               : HeaderProblem(h, header, ReadI32(header + 4), ReadU16(header + 14));
  // A start that names no real date or time is a damaged beam recording's
  // header; the other problems are no beam recording's.
  if (problem.Error == TIRFileError::BadStartTime) return Refuse<TIRFileInfo>(problem.Error, path, problem.What);
  if (problem.Error != TIRFileError::None)
    return NotABeamRecording<TIRFileInfo>(problem.Error, path, bytes, available, problem.What);
  const int64_t recordBytes = size - info.RecordOffset;
  if (const TProblem records = RecordAreaProblem(recordBytes); records.Error != TIRFileError::None)
    return Refuse<TIRFileInfo>(records.Error, path, records.What);
  info.RecordCount = int32_t(recordBytes / kIRRecordBytes);
  info.RecordingSeconds = info.RecordCount / h.RecordRate;
  return r;
}

// Opens path and parses its lead block and header; the stream is left open
// for the records.
TIRResult<TIRFileInfo> OpenAndParse(const std::string& path, std::ifstream& in) {
  // A folder, pipe or device is no recording; a pipe could block the open.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return CannotOpen<TIRFileInfo>(path);
  in.open(path, std::ios::binary);
  if (!in) return CannotOpen<TIRFileInfo>(path);
  in.seekg(0, std::ios::end);
  const int64_t size = int64_t(in.tellg());
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) return Refuse<TIRFileInfo>(TIRFileError::ReadFailed, path, "the file cannot be read");
  uint8_t head[kIRLeadBlockBytes + kIRFullHeaderBytes] = {};
  const int64_t wanted = std::min<int64_t>(size, sizeof head);
  in.read(reinterpret_cast<char*>(head), std::streamsize(wanted));
  if (in.gcount() != wanted) return Refuse<TIRFileInfo>(TIRFileError::ReadFailed, path, "the file cannot be read");
  return ParseLeadAndHeader(path, head, wanted, size);
}

}  // namespace

TIRResult<TIRFileInfo> ProbeIRFile(const std::string& path) {
  std::ifstream in;
  return OpenAndParse(path, in);
}

TIRResult<TIRRecording> ReadIRFile(const std::string& path) {
  std::ifstream in;
  TIRResult<TIRFileInfo> header = OpenAndParse(path, in);
  if (!header.Ok()) {
    TIRResult<TIRRecording> refused;
    refused.Error = header.Error;
    refused.Message = std::move(header.Message);
    return refused;
  }

  TIRResult<TIRRecording> r;
  r.Value.Path = path;
  r.Value.Info = std::move(header.Value);
  std::vector<TRecord>& records = r.Value.Records;
  ResizeLarge(records, size_t(r.Value.Info.RecordCount));
  in.clear();
  in.seekg(r.Value.Info.RecordOffset, std::ios::beg);
  // Records are decoded byte by byte from a chunk buffer; byte 3 is unused.
  constexpr size_t kChunkRecords = 16384;
  std::vector<uint8_t> chunk(kChunkRecords * 4);
  for (size_t done = 0; done < records.size();) {
    const size_t n = std::min(kChunkRecords, records.size() - done);
    in.read(reinterpret_cast<char*>(chunk.data()), std::streamsize(n * 4));
    if (size_t(in.gcount()) != n * 4)
      return Refuse<TIRRecording>(TIRFileError::ReadFailed, path, "the file cannot be read");
    for (size_t j = 0; j < n; ++j) {
      TRecord& rec = records[done + j];
      rec.X = chunk[4 * j];
      rec.Top = chunk[4 * j + 1];
      rec.Y = chunk[4 * j + 2];
      rec.Unused = chunk[4 * j + 3];
    }
    done += n;
  }
  return r;
}
