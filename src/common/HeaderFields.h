#pragma once

// The piezo recordings (0x10000 and later) and the event recordings open
// alike: a 12-byte lead block, then a header whose first 40 bytes the short
// piezo form stops after and whose full form is 500 bytes. The event
// recordings keep their own values in some of the full form's slots.
inline constexpr int kLeadBlockSize = 12;
inline constexpr int kFullHeaderSize = 500;

// Offsets from the start of the file.
namespace LeadField {
inline constexpr int Version = 4;
inline constexpr int HeaderSize = 8;  // the event recordings' check of the header's length
}  // namespace LeadField

// Offsets from the header's first byte (file byte kLeadBlockSize).
namespace HeaderField {
inline constexpr int Type = 0;
inline constexpr int Scale = 4;
inline constexpr int SamplesPerSecond = 8;
inline constexpr int SampleFormat = 12;  // an event signal's bytes per sample
inline constexpr int StartWords = 16;    // second, minute, hour, day, month, year
inline constexpr int Word = 40;          // a rotarod recording's lanes in use
inline constexpr int Subject = 44;
inline constexpr int Researcher = 76;
inline constexpr int Experiment = 108;
inline constexpr int LongText = 140;  // an event recording's comment
inline constexpr int Value = 396;     // an event recording's length in seconds
inline constexpr int ShortText = 400;

inline constexpr int NameWidth = 32;  // subject, researcher, experiment
inline constexpr int LongTextWidth = 256;
inline constexpr int ShortTextWidth = 100;
}  // namespace HeaderField
