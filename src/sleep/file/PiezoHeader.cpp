/*
 * Fills a TPiezoHeader from a header block, using the layout that the file version selects, and
 * checks that a file is long enough for that layout. Later versions share SetCommonFields; the
 * full versions add the text fields, and the full layouts differ only in how the scale is read.
 * The old layout reads fixed offsets and sets Type to '0'.
 */
#include "sleep/file/PiezoHeader.h"

#include <cstdlib>
#include <cstring>

#include "common/LittleEndian.h"
#include "common/StartWords.h"

namespace {

// Bytes per sample is the magnitude of the format word; a word whose
// magnitude does not fit (INT32_MIN) gives 0, which the loader refuses.
int32_t BytesPerSampleOf(int32_t format) {
  const int64_t magnitude = std::llabs(int64_t(format));
  return magnitude > INT32_MAX ? 0 : int32_t(magnitude);
}

namespace at = HeaderField;

void SetCommonFields(TPiezoHeader& header, const uint8_t* bytes) {
  header.Type = char(bytes[at::Type]);
  header.SamplesPerSecond = ReadI32(bytes + at::SamplesPerSecond);
  header.SampleFormat = ReadI32(bytes + at::SampleFormat);
  header.BytesPerSample = BytesPerSampleOf(header.SampleFormat);
  ReadStartWords(header, bytes + at::StartWords);
}

void SetFullFields(TPiezoHeader& header, const uint8_t* bytes) {
  SetCommonFields(header, bytes);
  header.Word = ReadU16(bytes + at::Word);
  header.Subject = ReadText(bytes + at::Subject, at::NameWidth);
  header.Researcher = ReadText(bytes + at::Researcher, at::NameWidth);
  header.Experiment = ReadText(bytes + at::Experiment, at::NameWidth);
  header.LongText = ReadText(bytes + at::LongText, at::LongTextWidth);
  header.Value = ReadI32(bytes + at::Value);
  header.ShortText = ReadText(bytes + at::ShortText, at::ShortTextWidth);
}

}  // namespace

// The two full versions share one length, and an unknown version gives 0, which PiezoHeaderProblem
// reports.
int PiezoHeaderLength(int32_t version) {
  switch (version) {
    case kPiezoVersionOld: return kPiezoOldHeaderSize;
    case kPiezoVersionShort: return kPiezoLeadBlockSize + kPiezoShortHeaderSize;
    case kPiezoVersionFull:
    case kPiezoVersionTyped: return kPiezoLeadBlockSize + kPiezoFullHeaderSize;
    default: return 0;
  }
}

// Returns an empty string when the file can hold its header. A file shorter than the lead block is
// reported as too short before its version is judged.
std::string PiezoHeaderProblem(int64_t fileSize, int32_t version) {
  const std::string tooShort = "The piezo file is too short to hold its header.";
  if (fileSize < kPiezoLeadBlockSize) return tooShort;
  const int headerLength = PiezoHeaderLength(version);
  if (headerLength == 0) return "Unknown piezo file version " + std::to_string(version) + ".";
  return fileSize < headerLength ? tooShort : std::string();
}

void SetOldPiezoHeader(TPiezoHeader& header, const uint8_t* bytes) {
  header.Type = '0';
  header.Scale = ReadI32(bytes);
  header.SamplesPerSecond = ReadI32(bytes + 4);
  header.Channels = ReadI32(bytes + 8);
  ReadStartWords(header, bytes + 12);
}

void SetShortPiezoHeader(TPiezoHeader& header, const uint8_t* bytes) {
  SetCommonFields(header, bytes);
  header.Scale = ReadF32(bytes + at::Scale);
}

void SetFullPiezoHeader(TPiezoHeader& header, const uint8_t* bytes) {
  SetFullFields(header, bytes);
  header.Scale = ReadF32(bytes + at::Scale);
}

// Reads the scale at the same offset as SetFullPiezoHeader, but as a 32-bit integer.
void SetFullPiezoHeaderIntScale(TPiezoHeader& header, const uint8_t* bytes) {
  SetFullFields(header, bytes);
  header.Scale = ReadI32(bytes + at::Scale);
}
