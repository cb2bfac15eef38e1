/*
 * Splits a loaded body into fixed-size event records, checking each record's time, and works out
 * the recording's length from the header or from the last record. ReadEventRecordFile chains
 * ReadEventFile and DecodeEventRecords, then frees the raw body once it is decoded.
 */
#include "events/file/EventRecords.h"

#include <cstdio>

#include "common/LittleEndian.h"

namespace {

std::string RecordProblem(const char* format, long long index, long long time, long long limit = 0) {
  char text[200];
  // The format always receives three values; a format with only two %lld ignores the third.
  std::snprintf(text, sizeof text, format, index, time, limit);
  return text;
}

}  // namespace

TEventReadResult DecodeEventRecords(const std::string& path, const TEventFile& file,
                                    std::vector<TEventRecord>& records) {
  const size_t size = file.Body.size();
  if (size % kEventRecordSize != 0) {
    char what[160];
    std::snprintf(what, sizeof what, "the %zu bytes after the header are not whole %d-byte records", size,
                  kEventRecordSize);
    return EventFileProblem(TEventReadProblem::Invalid, path, what);
  }
  // A header length of 0 turns the end check off.
  const int64_t endMs = int64_t(file.Header.RecordingSeconds) * 1000;
  std::vector<TEventRecord> decoded(size / kEventRecordSize);
  for (size_t i = 0; i < decoded.size(); ++i) {
    const uint8_t* p = file.Body.data() + i * kEventRecordSize;
    TEventRecord& r = decoded[i];
    r = {ReadI32(p), p[4], p[6]};
    const auto index = static_cast<long long>(i + 1);
    std::string problem;
    // Times must be non-negative and non-decreasing, and below the end when the end is known. The
    // first record that fails stops decoding, and records is left unchanged.
    if (r.Time < 0)
      problem = RecordProblem("record %lld has a negative time (%lld ms)", index, r.Time);
    else if (i > 0 && r.Time < decoded[i - 1].Time)
      problem = RecordProblem("record %lld (%lld ms) comes before the record ahead of it (%lld ms)", index, r.Time,
                              decoded[i - 1].Time);
    else if (endMs > 0 && r.Time >= endMs)
      problem = RecordProblem("record %lld (%lld ms) lies after the recording's end (%lld s)", index, r.Time,
                              file.Header.RecordingSeconds);
    if (!problem.empty()) return EventFileProblem(TEventReadProblem::Invalid, path, problem);
  }
  records = std::move(decoded);
  return {};
}

TEventReadResult ReadEventRecordFile(const std::string& path, TEventFileType type, TEventRecordFile& into) {
  TEventRecordFile read;
  if (TEventReadResult result = ReadEventFile(path, type, read.File); !result.Read()) return result;
  if (TEventReadResult result = DecodeEventRecords(path, read.File, read.Records); !result.Read()) return result;
  // The raw body is not needed once it is decoded; shrink_to_fit asks for its memory back.
  read.File.Body.clear();
  read.File.Body.shrink_to_fit();
  read.RecordingSeconds = EventRecordingSeconds(read.File.Header, read.Records);
  into = std::move(read);
  return {};
}

int32_t EventRecordingSeconds(const TEventFileHeader& header, const std::vector<TEventRecord>& records) {
  if (header.RecordingSeconds > 0) return header.RecordingSeconds;
  // Decoding keeps the records in time order, so the last one is the latest. The + 1 counts the
  // whole second it falls in: a last record at 2500 ms gives 2 + 1 = 3 s.
  return records.empty() ? 0 : records.back().Time / 1000 + 1;
}
