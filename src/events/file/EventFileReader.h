#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "events/file/EventFileFormat.h"
#include "events/file/EventFileHeader.h"

// Why a file of the family was refused. The windows show their own texts for
// a file that cannot be opened or is too short, and the message for the rest.
enum class TEventReadProblem { None, CannotOpen, TooShort, Invalid };

struct TEventReadResult {
  TEventReadProblem Problem = TEventReadProblem::None;
  std::string Message;  // names the file and what is wrong; empty when read
  bool Read() const { return Problem == TEventReadProblem::None; }
};

// A file of the family as read: its header, the header's bytes and the body
// (every byte from 512 on), for a kind's own decoder.
struct TEventFile {
  TEventFileHeader Header;
  std::array<uint8_t, kEventBodyOffset> HeaderImage{};
  std::vector<uint8_t> Body;
  int64_t FileSize = 0;
};

// A refusal naming the file: "<file name>: <what>".
TEventReadResult EventFileProblem(TEventReadProblem problem, const std::string& path, const std::string& what);

// Reads the lead block, the header and the body of a file that must be of
// the given type, checking the version, the header size, the type code, the
// start time and the session length. `file` is written only when the file
// passes; a refused file leaves it as it was.
TEventReadResult ReadEventFile(const std::string& path, TEventFileType type, TEventFile& file);
