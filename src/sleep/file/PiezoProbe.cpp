/*
 * Checks a .piz file from its size and first bytes alone: the lead block's version word, through
 * PiezoHeaderProblem, decides whether it is a readable recording, and the byte after the lead
 * block is its type code.
 */
#include "sleep/file/PiezoProbe.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/HeaderFields.h"
#include "common/LittleEndian.h"
#include "sleep/file/PiezoHeader.h"

TPiezoProbe ProbePiezoFile(const std::string& path) {
  TPiezoProbe probe;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return probe;
  std::ifstream file(path, std::ios::binary);
  if (!file) return probe;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  file.seekg(0);
  std::array<uint8_t, kPiezoLeadBlockSize + 1> bytes{};
  file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  // A file shorter than the buffer only has to yield all of its bytes.
  if (size < 0 || file.gcount() < std::min<std::streamoff>(size, std::streamoff(bytes.size()))) {
    probe.Problem = "Cannot read piezo file.";
    return probe;
  }
  probe.LeadBlockRead = size >= kPiezoLeadBlockSize;
  if (probe.LeadBlockRead) probe.Version = ReadI32(bytes.data() + LeadField::Version);
  probe.Problem = PiezoHeaderProblem(size, probe.Version);
  if (probe.Problem.empty()) {
    probe.HeaderRead = true;
    probe.Type = char(bytes[kPiezoLeadBlockSize]);
  }
  return probe;
}
