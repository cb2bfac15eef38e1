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

void SetCommonFields(TPiezoHeader& header, const uint8_t* bytes) {
  header.Type = char(bytes[0]);
  header.SamplesPerSecond = ReadI32(bytes + 8);
  header.SampleFormat = ReadI32(bytes + 12);
  header.BytesPerSample = BytesPerSampleOf(header.SampleFormat);
  ReadStartWords(header, bytes + 16);
}

void SetFullFields(TPiezoHeader& header, const uint8_t* bytes) {
  SetCommonFields(header, bytes);
  header.Word = ReadU16(bytes + 40);
  header.Subject = ReadText(bytes + 44, 32);
  header.Researcher = ReadText(bytes + 76, 32);
  header.Experiment = ReadText(bytes + 108, 32);
  header.LongText = ReadText(bytes + 140, 256);
  header.Value = ReadI32(bytes + 396);
  header.ShortText = ReadText(bytes + 400, 100);
}

}  // namespace

int PiezoHeaderLength(int32_t version) {
  switch (version) {
    case kPiezoVersionOld: return kPiezoOldHeaderSize;
    case kPiezoVersionShort: return kPiezoLeadBlockSize + kPiezoShortHeaderSize;
    case kPiezoVersionFull:
    case kPiezoVersionTyped: return kPiezoLeadBlockSize + kPiezoFullHeaderSize;
    default: return 0;
  }
}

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
  header.Scale = ReadF32(bytes + 4);
}

void SetFullPiezoHeader(TPiezoHeader& header, const uint8_t* bytes) {
  SetFullFields(header, bytes);
  header.Scale = ReadF32(bytes + 4);
}

void SetFullPiezoHeaderIntScale(TPiezoHeader& header, const uint8_t* bytes) {
  SetFullFields(header, bytes);
  header.Scale = ReadI32(bytes + 4);
}
