#include "sleep/file/PiezoProbe.h"

#include "fixtures/Bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

TEST(PiezoProbe, ReadsTheVersionAndTypeOnlyFromWholeBlocks) {
  const auto path = (std::filesystem::temp_directory_path() /
                     ("probe_" + std::to_string(::getpid()) + ".piz")).string();
  auto file = [](int32_t version, size_t headerBytes, char type) {
    TByteWriter w;
    w.I32(7);
    w.I32(version);
    w.I32(1);
    if (headerBytes > 0) {
      w.U8(uint8_t(type));
      w.Zeros(headerBytes - 1);
    }
    return w.Bytes();
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool lead;
    int32_t version;
    bool header;
    char type;
  } cases[] = {
      {"0x10000 whole", file(0x10000, 40, 'L'), true, 0x10000, true, 'L'},
      {"0x10000 one byte short", file(0x10000, 39, 'L'), true, 0x10000, false, 0},
      {"0x10001 whole", file(0x10001, 500, 'S'), true, 0x10001, true, 'S'},
      {"0x10002 whole, samples after", file(0x10002, 600, 'L'), true, 0x10002, true, 'L'},
      {"0x10002 cut", file(0x10002, 499, 'L'), true, 0x10002, false, 0},
      {"version 100", file(100, 24, 0), true, 100, false, 0},
      {"lead block only", file(0x10002, 0, 0), true, 0x10002, false, 0},
      {"shorter than the lead block", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, 0, false, 0},
      {"empty", {}, false, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(path, c.bytes);
    const TPiezoProbe probe = ProbePiezoFile(path);
    EXPECT_EQ(probe.LeadBlockRead, c.lead);
    EXPECT_EQ(probe.Version, c.version);
    EXPECT_EQ(probe.HeaderRead, c.header);
    EXPECT_EQ(probe.Type, c.type);
  }
  std::remove(path.c_str());
  EXPECT_FALSE(ProbePiezoFile(path).LeadBlockRead);
}
