#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/HeaderFields.h"

// The piezo and event recordings open with the lead block of HeaderFields.h;
// its second word is the version. Their version words and kinds live here so
// that a reader of another format can tell them from its own files.

// Piezo recordings (.piz).
inline constexpr int32_t kPiezoVersionOld = 100;
inline constexpr int32_t kPiezoVersionShort = 0x10000;
inline constexpr int32_t kPiezoVersionFull = 0x10001;
inline constexpr int32_t kPiezoVersionTyped = 0x10002;
inline constexpr int kPiezoOldHeaderSize = 36;    // lead block included
inline constexpr int kPiezoShortHeaderSize = 40;  // after the lead block
// Widest sampling rate a piezo recording may declare.
inline constexpr int32_t kMaxPiezoRate = 10000;

// Event recordings (.stm, .evt, .rot, .sgg): one version, a full header.
inline constexpr int32_t kEventFileVersion = 0x10001;

// The header's type code (file byte 12) names the kind of event recording.
enum class TEventFileType : char {
  Stimulation = 'S',     // water lick (.stm)
  FootFault = 'F',       // foot fault (.evt)
  RotorRod = 'R',        // rotarod (.rot)
  TailSuspension = 'T',  // tail suspension (.sgg)
};

// The kind's name in messages ("water lick", "foot fault", ...); empty for a
// code that names no kind.
std::string EventFileTypeName(char type);

// What the first count bytes of a file plainly are, for a reader that has
// refused the file as its own: "a water lick file" (and the other event
// kinds) for the event recordings' version, header size, type code and
// reserved bytes; "a piezo file" for a piezo version whose header gives a
// sampling rate, a sample width and a start that a piezo recorder writes.
// Empty when the bytes say neither.
std::string RecordingKindOf(const uint8_t* bytes, size_t count);
