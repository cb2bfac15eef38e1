#pragma once

#include <cstdint>

#include "common/HeaderFields.h"
#include "common/RecordingKind.h"

// The event recordings' file family (.stm, .evt, .rot, .sgg): a 12-byte lead
// block, a 500-byte header laid out like the full piezo header, then the
// body from byte 512. docs/file-formats.md describes it. The version and
// the type codes are in common/RecordingKind.h, where other readers see them.

inline constexpr int kEventLeadBlockSize = kLeadBlockSize;
inline constexpr int32_t kEventHeaderSize = kFullHeaderSize;
inline constexpr int kEventBodyOffset = kEventLeadBlockSize + kEventHeaderSize;  // 512

// Field offsets from the start of the file.
namespace EventFileOffset {
inline constexpr int Version = LeadField::Version;
inline constexpr int HeaderSize = LeadField::HeaderSize;
inline constexpr int Type = kEventLeadBlockSize + HeaderField::Type;  // 12
inline constexpr int Scale = kEventLeadBlockSize + HeaderField::Scale;
inline constexpr int SamplesPerSecond = kEventLeadBlockSize + HeaderField::SamplesPerSecond;
inline constexpr int BytesPerSample = kEventLeadBlockSize + HeaderField::SampleFormat;
inline constexpr int StartWords = kEventLeadBlockSize + HeaderField::StartWords;
inline constexpr int LaneMask = kEventLeadBlockSize + HeaderField::Word;
inline constexpr int Subject = kEventLeadBlockSize + HeaderField::Subject;
inline constexpr int Researcher = kEventLeadBlockSize + HeaderField::Researcher;
inline constexpr int Experiment = kEventLeadBlockSize + HeaderField::Experiment;
inline constexpr int Comment = kEventLeadBlockSize + HeaderField::LongText;
inline constexpr int RecordingSeconds = kEventLeadBlockSize + HeaderField::Value;  // 408
}  // namespace EventFileOffset

inline constexpr int kEventNameWidth = HeaderField::NameWidth;
inline constexpr int kEventCommentWidth = HeaderField::LongTextWidth;

// A body larger than this is refused before anything is allocated: 256 MiB
// holds 33 million events or two weeks of a 100 Hz signal.
inline constexpr int64_t kMaxEventBodyBytes = int64_t(256) << 20;
