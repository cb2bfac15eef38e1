/*
 * Opens a file of the event family, checks its size, lead block and header, then loads the body
 * within a size cap. The checks run in a fixed order, and the message names the first one that
 * fails. The caller's TEventFile is filled only when every check passes.
 */
#include "events/file/EventFileReader.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "common/FileHandle.h"
#include "common/FileName.h"
#include "common/LittleEndian.h"

namespace {

bool ReadAt(std::FILE* f, int64_t offset, uint8_t* into, size_t count) {
  // Seeks to an absolute offset and succeeds only when exactly count bytes come back, so a short
  // read counts as a failure.
  return fseeko(f, off_t(offset), SEEK_SET) == 0 && std::fread(into, 1, count, f) == count;
}

std::string TypeCodeText(char type) {
  const auto byte = uint8_t(type);
  char text[32];
  // A printable ASCII byte is shown quoted, such as 'x'; any other byte is shown as its decimal
  // value, such as "byte 0".
  if (byte >= 0x20 && byte < 0x7F)
    std::snprintf(text, sizeof text, "'%c'", type);
  else
    std::snprintf(text, sizeof text, "byte %u", unsigned(byte));
  return text;
}

// The checks of the lead block and header, in the order a reader meets them;
// empty when the header is sound.
std::string HeaderProblem(const TEventFileHeader& header, TEventFileType type) {
  char text[200];
  if (header.Version != kEventFileVersion) {
    std::snprintf(text, sizeof text, "unknown version 0x%X (expected 0x%X)", unsigned(header.Version),
                  unsigned(kEventFileVersion));
    return text;
  }
  if (header.HeaderSize != kEventHeaderSize) {
    std::snprintf(text, sizeof text, "header size %d (expected %d)", header.HeaderSize, kEventHeaderSize);
    return text;
  }
  if (header.Type != char(type)) {
    const std::string found = EventFileTypeName(header.Type);
    // An unknown code has no name, so the message falls back to the raw code text.
    return "it is " + (found.empty() ? "a file of type " + TypeCodeText(header.Type) : "a " + found + " file") +
           ", not a " + EventFileTypeName(char(type)) + " file";
  }
  int64_t day = 0;
  int second = 0;
  if (!EventStartOf(header, day, second)) {
    std::snprintf(text, sizeof text, "invalid start %d-%d-%d %d:%d:%d", header.Year, header.Month, header.Day,
                  header.Hour, header.Minute, header.Second);
    return text;
  }
  if (header.RecordingSeconds < 0) {
    std::snprintf(text, sizeof text, "negative recording length %d s", header.RecordingSeconds);
    return text;
  }
  return {};
}

}  // namespace

TEventReadResult EventFileProblem(TEventReadProblem problem, const std::string& path, const std::string& what) {
  return {problem, FileNamePart(path) + ": " + what + "."};
}

TEventReadResult ReadEventFile(const std::string& path, TEventFileType type, TEventFile& file) {
  std::error_code error;
  const auto cannotOpen = [&] { return EventFileProblem(TEventReadProblem::CannotOpen, path, "cannot open the file"); };
  // The error_code overload reports failure instead of throwing, and a directory or a missing path
  // is refused as a file that cannot be opened.
  if (!std::filesystem::is_regular_file(path, error)) return cannotOpen();
  TFileHandle f(std::fopen(path.c_str(), "rb"));
  if (!f || fseeko(f.get(), 0, SEEK_END) != 0) return cannotOpen();
  const int64_t fileSize = ftello(f.get());
  if (fileSize < 0) return cannotOpen();
  // This size check comes before the 512-byte read, so a short file gets its own problem rather
  // than a failed read.
  if (fileSize < kEventBodyOffset) {
    char what[120];
    std::snprintf(what, sizeof what, "%lld bytes are too short for the lead block and header (%d bytes)",
                  static_cast<long long>(fileSize), kEventBodyOffset);
    return EventFileProblem(TEventReadProblem::TooShort, path, what);
  }

  std::array<uint8_t, kEventBodyOffset> image{};
  if (!ReadAt(f.get(), 0, image.data(), image.size())) return cannotOpen();
  const TEventFileHeader header = ParseEventFileHeader(image.data());
  if (const std::string problem = HeaderProblem(header, type); !problem.empty())
    return EventFileProblem(TEventReadProblem::Invalid, path, problem);

  const int64_t bodySize = fileSize - kEventBodyOffset;
  // The cap is tested before anything is allocated, and a failed allocation is caught as well, so
  // a huge file ends in a message rather than an exception.
  if (bodySize > kMaxEventBodyBytes)
    return EventFileProblem(TEventReadProblem::Invalid, path, "the file is too large to load");
  std::vector<uint8_t> body;
  try {
    body.resize(size_t(bodySize));
  } catch (const std::bad_alloc&) {
    return EventFileProblem(TEventReadProblem::Invalid, path, "not enough memory to load the file");
  }
  // A file of exactly 512 bytes has an empty body and skips the read; a 1000-byte file reads 488
  // body bytes.
  if (!body.empty() && !ReadAt(f.get(), kEventBodyOffset, body.data(), body.size())) return cannotOpen();

  file.Header = header;
  file.HeaderImage = image;
  file.Body = std::move(body);
  file.FileSize = fileSize;
  return {};
}
