/*
 * Loads a tail-suspension file into the analysis object and the window's file record. The shared
 * event-file reader checks the file family and returns the header and body. SignalProblem then
 * checks the rate, the sample width, the scale and the body size, and the body is turned into
 * scaled doubles in a local vector. Data and file are written only after every check and the
 * allocation have passed, so a refused or failed load leaves both as they were.
 */
#include "events/tail/TailFile.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "common/LittleEndian.h"

namespace {

// Returns the first problem in this order: rate, width, scale, partial sample, no samples; an
// empty string means the signal can be read. A 3-byte body is therefore reported as a partial
// sample, not as empty.
std::string SignalProblem(const TEventFileHeader& header, size_t bodySize) {
  char text[200];
  if (header.SamplesPerSecond != kTailSampleRate) {
    std::snprintf(text, sizeof text, "the signal has %d samples per second (tail suspension files have %d)",
                  header.SamplesPerSecond, kTailSampleRate);
    return text;
  }
  if (header.BytesPerSample != 2) {
    std::snprintf(text, sizeof text, "the samples are %d bytes wide (tail suspension files have 2)",
                  header.BytesPerSample);
    return text;
  }
  // The isfinite test is needed because a NaN scale would pass the "<= 0" comparison.
  if (!std::isfinite(header.Scale) || header.Scale <= 0) return "the scale is not a positive number";
  if (bodySize % 2 != 0) {
    std::snprintf(text, sizeof text, "the %zu bytes after the header are not whole 2-byte samples", bodySize);
    return text;
  }
  if (bodySize == 0) return "it holds no samples";
  return {};
}

}  // namespace

TEventReadResult LoadTailFile(const std::string& path, TData& data, TTailFile& file) {
  TEventFile read;
  if (TEventReadResult result = ReadEventFile(path, TEventFileType::TailSuspension, read); !result.Read())
    return result;
  if (const std::string problem = SignalProblem(read.Header, read.Body.size()); !problem.empty())
    return EventFileProblem(TEventReadProblem::Invalid, path, problem);

  // Whole samples only, since an odd body was refused: a 12,000-byte body gives 6,000 samples.
  const size_t count = read.Body.size() / 2;
  std::vector<double> samples;
  // A huge body can make resize throw; the throw becomes a read problem, and the caller's data is
  // still untouched.
  try {
    samples.resize(count);
  } catch (const std::bad_alloc&) {
    return EventFileProblem(TEventReadProblem::Invalid, path, "not enough memory to load the file");
  }
  const double scale = read.Header.Scale;
  // Each pair of bytes is read as an unsigned 16-bit value and cast to int16_t, so values above
  // 32767 become negative; with scale 0.5 a raw -200 becomes -100.0.
  for (size_t i = 0; i < count; ++i) samples[i] = int16_t(ReadU16(read.Body.data() + 2 * i)) * scale;

  data.SetRate(kTailSampleRate);
  data.Samples = std::move(samples);
  data.DataLength = int32_t(count);
  // Rounded up, so a partial last second still counts: 6,000 samples give 60 s, 6,001 give 61 s.
  data.RecordingSeconds = int32_t((count + kTailSampleRate - 1) / kTailSampleRate);
  file.Header = read.Header;
  file.RecordingSeconds = data.RecordingSeconds;
  file.SampleCount = int32_t(count);
  return {};
}
