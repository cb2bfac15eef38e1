#include "sleep/file/PiezoReader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

#include "common/DayDateTime.h"
#include "common/FileHandle.h"
#include "common/FileName.h"
#include "common/HeaderFields.h"
#include "common/LargeBuffer.h"
#include "common/LittleEndian.h"

namespace {

TPiezoLoadResult Refused(std::string message) { return {false, std::move(message)}; }

std::string Formatted(const char* format, long long value) {
  char text[160];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

bool ReadAt(std::FILE* f, int64_t offset, uint8_t* into, size_t count) {
  return fseeko(f, off_t(offset), SEEK_SET) == 0 && std::fread(into, 1, count, f) == count;
}

// Header fields as the version lays them out; bytes per sample of a
// version-100 file are fixed at 2.
void ParseHeader(int32_t version, const uint8_t* bytes, TPiezoHeader& header) {
  if (version == kPiezoVersionOld) {
    SetOldPiezoHeader(header, bytes);
    header.BytesPerSample = 2;
  } else if (version == kPiezoVersionShort) {
    SetShortPiezoHeader(header, bytes + kPiezoLeadBlockSize);
  } else {
    SetFullPiezoHeader(header, bytes + kPiezoLeadBlockSize);
  }
}

// Reads count samples from the start of the samples into into. Two-byte
// samples are little-endian 16-bit values; the rest of the system works on
// signed 8-bit samples, so they keep their high byte (arithmetic shift), and
// are decoded a chunk at a time rather than through a file-sized buffer.
bool ReadSamples(std::FILE* f, int64_t offset, int bytesPerSample, int64_t count, int8_t* into) {
  if (count == 0) return true;
  if (bytesPerSample == 1) return ReadAt(f, offset, reinterpret_cast<uint8_t*>(into), size_t(count));
  if (fseeko(f, off_t(offset), SEEK_SET) != 0) return false;
  constexpr int64_t kChunkSamples = 32768;
  std::array<uint8_t, 2 * kChunkSamples> chunk;
  for (int64_t done = 0; done < count;) {
    const int64_t n = std::min(count - done, kChunkSamples);
    if (std::fread(chunk.data(), 2, size_t(n), f) != size_t(n)) return false;
    for (int64_t i = 0; i < n; ++i) into[done + i] = int8_t(int16_t(ReadU16(chunk.data() + 2 * i)) >> 8);
    done += n;
  }
  return true;
}

// A full header may give the session's length in seconds (0 when the
// recorder did not store it). A file that holds fewer samples than that was
// cut: it loads as the shorter recording it is, and the user is told once
// how much of it is there.
std::string CutShortNotice(const std::string& path, const TPiezoHeader& header, int64_t sampleCount) {
  if (header.Value <= 0 || sampleCount >= int64_t(header.Value) * header.SamplesPerSecond) return {};
  char text[160];
  std::snprintf(text, sizeof text, ": the file ends after %lld of the %d seconds its header gives.",
                static_cast<long long>(sampleCount / header.SamplesPerSecond), header.Value);
  return FileNamePart(path) + text;
}

void SetStart(const TPiezoHeader& header, TPFile& file) {
  int64_t days = 0;
  int seconds = 0;
  file.StartDate = DayNumberOfDate(header.Year, header.Month, header.Day, days) ? double(days) : 0.0;
  file.StartTime = SecondsOfDayOf(header.Hour, header.Minute, header.Second, seconds)
                       ? double(seconds) / kSecondsPerDay
                       : 0.0;
}

}  // namespace

TPiezoLoadResult TPiezoReader::Load(const std::string& path, TPiezoHeader& header, TPFile& file,
                                    int32_t& fileVersion) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Refused(kCannotOpenPiezoFile);
  TFileHandle f(std::fopen(path.c_str(), "rb"));
  if (!f) return Refused(kCannotOpenPiezoFile);
  if (fseeko(f.get(), 0, SEEK_END) != 0) return Refused(kCannotOpenPiezoFile);
  const int64_t fileSize = ftello(f.get());
  if (fileSize < 0) return Refused(kCannotOpenPiezoFile);

  std::array<uint8_t, kPiezoLeadBlockSize + kPiezoFullHeaderSize> head{};
  if (fileSize >= kPiezoLeadBlockSize && !ReadAt(f.get(), 0, head.data(), kPiezoLeadBlockSize))
    return Refused("Cannot read piezo file.");
  const int32_t version = ReadI32(head.data() + LeadField::Version);
  const std::string problem = PiezoHeaderProblem(fileSize, version);
  if (!problem.empty()) return Refused(problem);
  const int headerLength = PiezoHeaderLength(version);
  if (!ReadAt(f.get(), 0, head.data(), size_t(headerLength))) return Refused("Cannot read piezo file.");

  TPiezoHeader parsed;
  ParseHeader(version, head.data(), parsed);
  if (parsed.BytesPerSample < 1 || parsed.BytesPerSample > 2)
    return Refused(Formatted("Unsupported piezo sample format %lld.", parsed.SampleFormat));
  if (parsed.SamplesPerSecond < 1 || parsed.SamplesPerSecond > kMaxPiezoRate)
    return Refused(Formatted("Piezo sampling rate %lld is out of range (1 to 10000 samples per second).",
                             parsed.SamplesPerSecond));

  const int64_t dataBytes = fileSize - headerLength;
  const int64_t sampleCount = dataBytes / parsed.BytesPerSample;
  const int64_t padding = int64_t(parsed.SamplesPerSecond) * kPaddingSeconds;
  if (sampleCount + padding > INT_MAX) return Refused("The piezo file is too large to load.");
  const int count = int(sampleCount);
  const int total = int(sampleCount + padding);

  // New storage, swapped in only once the file has been read whole; its
  // padding stays zero. The recording loaded before is freed only then.
  std::vector<int8_t> samples;
  try {
    ResizeLarge(samples, size_t(total));
  } catch (const std::bad_alloc&) {
    return Refused("Not enough memory to load the piezo file.");
  }
  if (!ReadSamples(f.get(), headerLength, parsed.BytesPerSample, count, samples.data()))
    return Refused("Cannot read piezo file.");
  f.reset();

  // Everything is checked and in memory: commit.
  header = parsed;
  fileVersion = version;
  file.FileSize = fileSize;
  file.DataBytes = dataBytes;
  file.SampleCount = count;
  file.RecordingSeconds = file.LengthSeconds = count / parsed.SamplesPerSecond;
  file.SamplesPerEpoch = parsed.SamplesPerSecond * file.EpochSeconds;
  file.EpochCount = count / file.SamplesPerEpoch;
  SetStart(parsed, file);
  file.RawSamples.swap(samples);
  file.CopySamples();
  return {true, "", CutShortNotice(path, parsed, sampleCount)};
}
