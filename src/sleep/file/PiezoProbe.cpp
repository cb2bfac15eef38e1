#include "sleep/file/PiezoProbe.h"

#include <array>
#include <fstream>

namespace {

constexpr std::streamsize leadBlockBytes = 12;

int32_t Int32At(const std::array<unsigned char, 16>& bytes, size_t offset) {
  return int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
                 uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24);
}

// Header bytes after the lead block of the versions the main window accepts;
// 0 for any other version.
int HeaderBytesAfterLeadBlock(int32_t version) {
  switch (version) {
    case 0x10000: return 40;
    case 0x10001:
    case 0x10002: return 500;
    default: return 0;
  }
}

}  // namespace

TPiezoProbe ProbePiezoFile(const std::string& path) {
  TPiezoProbe probe;
  std::ifstream file(path, std::ios::binary);
  if (!file) return probe;
  std::array<unsigned char, 16> bytes{};
  file.read(reinterpret_cast<char*>(bytes.data()), leadBlockBytes + 1);
  const std::streamsize got = file.gcount();
  if (got < leadBlockBytes) return probe;
  probe.LeadBlockRead = true;
  probe.Version = Int32At(bytes, 4);
  const int headerLength = HeaderBytesAfterLeadBlock(probe.Version);
  if (headerLength == 0) return probe;
  file.clear();
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size >= leadBlockBytes + headerLength) {
    probe.HeaderRead = true;
    probe.Type = char(bytes[12]);
  }
  return probe;
}
