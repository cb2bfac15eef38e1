#pragma once

#include <cstdint>

// The event recordings' file family (.stm, .evt, .rot, .sgg): a 12-byte lead
// block, a 500-byte header laid out like the full piezo header, then the
// body from byte 512. docs/file-formats.md describes it.

inline constexpr int32_t kEventFileVersion = 0x10001;
inline constexpr int kEventLeadBlockSize = 12;
inline constexpr int32_t kEventHeaderSize = 500;
inline constexpr int kEventBodyOffset = kEventLeadBlockSize + kEventHeaderSize;  // 512

// The header's type code (file byte 12) names the kind of recording.
enum class TEventFileType : char {
  Stimulation = 'S',     // water lick (.stm)
  FootFault = 'F',       // foot fault (.evt)
  RotorRod = 'R',        // rotarod (.rot)
  TailSuspension = 'T',  // tail suspension (.sgg)
};

// Field offsets from the start of the file.
namespace EventFileOffset {
inline constexpr int Version = 4;
inline constexpr int HeaderSize = 8;
inline constexpr int Type = 12;
inline constexpr int Scale = 16;
inline constexpr int SamplesPerSecond = 20;
inline constexpr int BytesPerSample = 24;
inline constexpr int StartWords = 28;  // second, minute, hour, day, month, year
inline constexpr int LaneMask = 52;
inline constexpr int Subject = 56;
inline constexpr int Researcher = 88;
inline constexpr int Experiment = 120;
inline constexpr int Comment = 152;
inline constexpr int RecordingSeconds = 408;
}  // namespace EventFileOffset

inline constexpr int kEventNameWidth = 32;
inline constexpr int kEventCommentWidth = 256;

// A body larger than this is refused before anything is allocated: 256 MiB
// holds 33 million events or two weeks of a 100 Hz signal.
inline constexpr int64_t kMaxEventBodyBytes = int64_t(256) << 20;
