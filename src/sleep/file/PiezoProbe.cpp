#include "sleep/file/PiezoProbe.h"

#include <array>
#include <fstream>

#include "common/LittleEndian.h"
#include "sleep/file/PiezoHeader.h"

TPiezoProbe ProbePiezoFile(const std::string& path) {
  TPiezoProbe probe;
  std::ifstream file(path, std::ios::binary);
  if (!file) return probe;
  std::array<uint8_t, kPiezoLeadBlockSize + 1> bytes{};
  file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
  if (file.gcount() < kPiezoLeadBlockSize) return probe;
  probe.LeadBlockRead = true;
  probe.Version = ReadI32(bytes.data() + 4);
  const int headerLength = PiezoHeaderLength(probe.Version);
  if (headerLength == 0) return probe;
  file.clear();
  file.seekg(0, std::ios::end);
  if (file.tellg() >= std::streamoff(headerLength)) {
    probe.HeaderRead = true;
    probe.Type = char(bytes[kPiezoLeadBlockSize]);
  }
  return probe;
}
