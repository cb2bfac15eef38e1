#include "ir/file/IRFileReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/LargeBuffer.h"
#include "common/LittleEndian.h"
#include "ir/file/RecordingTimes.h"

namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

template <typename T>
TIRResult<T> Refuse(TIRFileError error, std::string message) {
  TIRResult<T> r;
  r.Error = error;
  r.Message = std::move(message);
  return r;
}

template <size_t N>
void Copy(uint8_t (&to)[N], const uint8_t* from) {
  std::memcpy(to, from, N);
}

// Parses the first bytes of a file (up to 512) whose total size is size.
TIRResult<TIRFileInfo> ParseLeadAndHeader(const uint8_t* bytes, int64_t available, int64_t size) {
  using R = TIRResult<TIRFileInfo>;
  if (size < kIRLeadBlockBytes) return Refuse<TIRFileInfo>(TIRFileError::TooShort, "The file is too short to be an IR recording.");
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
    return Refuse<TIRFileInfo>(TIRFileError::UnknownVersion,
                               Format("Unknown IR file version 0x%X.", unsigned(info.Version)));
  }
  if (available < info.RecordOffset)
    return Refuse<TIRFileInfo>(TIRFileError::TooShort, "The IR file ends inside its header.");

  const uint8_t* header = bytes + (info.RecordOffset - headerBytes);
  if (headerBytes == kIROldHeaderBytes) {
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
  if (h.RecordRate < 1)
    return Refuse<TIRFileInfo>(TIRFileError::BadRecordRate,
                               Format("The IR file header gives %d records per second.", h.RecordRate));
  if (h.BitsPerRecord != 32)
    return Refuse<TIRFileInfo>(TIRFileError::BadBitsPerRecord,
                               Format("The IR file header gives %d bits per record; 32 are expected.", h.BitsPerRecord));
  if (h.XBeamCount > 8 || h.YBeamCount > 8)
    return Refuse<TIRFileInfo>(TIRFileError::TooManyBeams,
                               Format("The IR file header gives %d X and %d Y beams; a row holds at most 8.",
                                      int(h.XBeamCount), int(h.YBeamCount)));
  if (!ValidRecordingStart(h))
    return Refuse<TIRFileInfo>(TIRFileError::BadStartTime,
                               "The IR file header holds no valid start date and time.");
  const int64_t records = (size - info.RecordOffset) / 4;
  if (records < 1) return Refuse<TIRFileInfo>(TIRFileError::NoRecords, "The IR file holds no records.");
  if (records > kMaxIRRecords)
    return Refuse<TIRFileInfo>(TIRFileError::TooLarge,
                               Format("The IR file holds %lld records; at most %lld can be analysed.",
                                      (long long)records, (long long)kMaxIRRecords));
  info.RecordCount = int32_t(records);
  info.RecordingSeconds = info.RecordCount / h.RecordRate;
  return r;
}

// Opens path and parses its lead block and header; the stream is left open
// for the records.
TIRResult<TIRFileInfo> OpenAndParse(const std::string& path, std::ifstream& in) {
  // A folder, pipe or device is no recording; a pipe could block the open.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    return Refuse<TIRFileInfo>(TIRFileError::CannotOpen, "Cannnot Open IR File");
  in.open(path, std::ios::binary);
  if (!in) return Refuse<TIRFileInfo>(TIRFileError::CannotOpen, "Cannnot Open IR File");
  in.seekg(0, std::ios::end);
  const int64_t size = int64_t(in.tellg());
  in.seekg(0, std::ios::beg);
  if (size < 0 || !in) return Refuse<TIRFileInfo>(TIRFileError::ReadFailed, "The IR file cannot be read.");
  uint8_t head[kIRLeadBlockBytes + kIRFullHeaderBytes] = {};
  const int64_t wanted = std::min<int64_t>(size, sizeof head);
  in.read(reinterpret_cast<char*>(head), std::streamsize(wanted));
  if (in.gcount() != wanted) return Refuse<TIRFileInfo>(TIRFileError::ReadFailed, "The IR file cannot be read.");
  return ParseLeadAndHeader(head, wanted, size);
}

}  // namespace

TIRResult<TIRFileInfo> ProbeIRFile(const std::string& path) {
  std::ifstream in;
  return OpenAndParse(path, in);
}

TIRResult<TIRRecording> ReadIRFile(const std::string& path) {
  std::ifstream in;
  TIRResult<TIRFileInfo> header = OpenAndParse(path, in);
  if (!header.Ok()) return Refuse<TIRRecording>(header.Error, std::move(header.Message));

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
    if (size_t(in.gcount()) != n * 4) return Refuse<TIRRecording>(TIRFileError::ReadFailed, "The IR file cannot be read.");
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
