/*
 * Tests ProbePiezoFile, which reads a piezo file's lead block for its version and, when the file
 * holds that version's whole header, its type. One temporary file is rewritten for each case and
 * removed at the end.
 */
#include "sleep/file/PiezoProbe.h"

#include "fixtures/Bytes.h"
#include "fixtures/PiezoHead.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

TEST(PiezoProbe, ReadsTheVersionAndTypeOnlyFromWholeBlocks) {
  const auto path = (std::filesystem::temp_directory_path() /
                     ("probe_" + std::to_string(::getpid()) + ".piz")).string();
  const std::string tooShort = "The piezo file is too short to hold its header.";
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool lead;
    int32_t version;
    bool header;
    char type;
    std::string problem;
  } cases[] = {
      {"0x10000 whole", PiezoHead(0x10000, 'L', 40), true, 0x10000, true, 'L', ""},
      {"0x10000 one byte short", PiezoHead(0x10000, 'L', 39), true, 0x10000, false, 0, tooShort},
      {"0x10001 whole", PiezoHead(0x10001, 'S', 500), true, 0x10001, true, 'S', ""},
      {"0x10002 whole, samples after", PiezoHead(0x10002, 'L', 600), true, 0x10002, true, 'L', ""},
      {"0x10002 cut", PiezoHead(0x10002, 'L', 499), true, 0x10002, false, 0, tooShort},
      {"version 100", PiezoHead(100, 0, 24), true, 100, true, 0, ""},
      {"unknown version", PiezoHead(0x10003, 'L', 500), true, 0x10003, false, 0, "Unknown piezo file version 65539."},
      {"lead block only", PiezoHead(0x10002, 0, 0), true, 0x10002, false, 0, tooShort},
      {"shorter than the lead block", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, false, 0, false, 0, tooShort},
      {"empty", {}, false, 0, false, 0, tooShort},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFileBytes(path, c.bytes);
    const TPiezoProbe probe = ProbePiezoFile(path);
    EXPECT_EQ(probe.LeadBlockRead, c.lead);
    EXPECT_EQ(probe.Version, c.version);
    EXPECT_EQ(probe.HeaderRead, c.header);
    EXPECT_EQ(probe.Type, c.type);
    EXPECT_EQ(probe.Problem, c.problem);
  }
  std::remove(path.c_str());
  // No file at all is no problem: every Open tries NAME.piz.
  EXPECT_FALSE(ProbePiezoFile(path).LeadBlockRead);
  EXPECT_EQ(ProbePiezoFile(path).Problem, "");
}
