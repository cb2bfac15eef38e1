/*
 * Names the kind of recording that a file's first bytes show, for a reader that has refused the
 * file. RecordingKindOf tries the event layout first and the piezo layout second. Both read
 * little-endian words from the lead block and from the header that follows it. The piezo test also
 * needs a start that names a real date and time.
 */
#include "common/RecordingKind.h"

#include "common/DayDateTime.h"
#include "common/LittleEndian.h"

namespace {

// A start of six words (second, minute, hour, day, month, year) that names a
// real date and time of day.
bool RealStart(const uint8_t* words) {
  // The date comes from the words at offsets 20, 16 and 12, in the order year, month, day. The
  // time check runs only when the date passes.
  int64_t days = 0;
  int seconds = 0;
  return DayNumberOfDate(ReadI32(words + 20), ReadI32(words + 16), ReadI32(words + 12), days) &&
         SecondsOfDayOf(ReadI32(words + 8), ReadI32(words + 4), ReadI32(words), seconds);
}

std::string EventKindOf(const uint8_t* bytes, size_t count) {
  const uint8_t* header = bytes + kLeadBlockSize;
  // The count check keeps header bytes 0 to 3, which are read below, inside the buffer.
  if (count < size_t(kLeadBlockSize) + 4 || ReadI32(bytes + LeadField::Version) != kEventFileVersion ||
      ReadI32(bytes + LeadField::HeaderSize) != kFullHeaderSize)
    return {};
  // The three bytes after the type code are reserved and written as zero,
  // which a four-letter code of another format never leaves.
  if (header[1] != 0 || header[2] != 0 || header[3] != 0) return {};
  const std::string name = EventFileTypeName(char(header[HeaderField::Type]));
  return name.empty() ? name : "a " + name + " file";
}

bool IsPiezoHeader(const uint8_t* bytes, size_t count) {
  const int32_t version = ReadI32(bytes + LeadField::Version);
  if (version == kPiezoVersionOld)
    return count >= size_t(kPiezoOldHeaderSize) && RealStart(bytes + kLeadBlockSize);
  if (version != kPiezoVersionShort && version != kPiezoVersionFull && version != kPiezoVersionTyped) return false;
  if (count < size_t(kLeadBlockSize + kPiezoShortHeaderSize)) return false;
  const uint8_t* header = bytes + kLeadBlockSize;
  const int32_t rate = ReadI32(header + HeaderField::SamplesPerSecond);
  const int32_t format = ReadI32(header + HeaderField::SampleFormat);
  // A rate of 0 or of 44100 fails this test, and the format word must be 1, -1, 2 or -2.
  return rate >= 1 && rate <= kMaxPiezoRate && (format == 1 || format == -1 || format == 2 || format == -2) &&
         RealStart(header + HeaderField::StartWords);
}

}  // namespace

std::string EventFileTypeName(char type) {
  switch (TEventFileType(type)) {
    case TEventFileType::Stimulation: return "water lick";
    case TEventFileType::FootFault: return "foot fault";
    case TEventFileType::RotorRod: return "rotor rod";
    case TEventFileType::TailSuspension: return "tail suspension";
  }
  return {};
}

std::string RecordingKindOf(const uint8_t* bytes, size_t count) {
  if (count < size_t(kLeadBlockSize)) return {};
  // Events go first because kEventFileVersion equals kPiezoVersionFull. A file that fails the
  // event test can still pass as a piezo file.
  if (std::string kind = EventKindOf(bytes, count); !kind.empty()) return kind;
  return IsPiezoHeader(bytes, count) ? "a piezo file" : std::string();
}
