// Saving a file in place of another: all of it or nothing, whatever fails.
#include "common/FileCommit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/FullDisk.h"
#include "sleep/TestFolder.h"

namespace {

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The folder's entry names, in the directory iterator's own order. Every test compares them with a
// single name, so that order never matters, and a leftover temporary file shows up as an extra
// entry.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// A chart's worth of bytes, more than any buffer holds back.
const std::string kNew(7948, 'w');

}  // namespace

// cause starts as "unset", so that the empty text expected after the save shows that a successful
// save clears it.
TEST(FileCommit, ReplacesTheFileWholeAndKeepsItsAccessRights) {
  TTestFolder folder;
  const std::string path = folder.File("chart.wmf");
  WriteText(path, "the earlier chart");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string cause = "unset";
  ASSERT_TRUE(SaveFileBytes(path, kNew.data(), kNew.size(), cause));
  EXPECT_EQ(cause, "");
  EXPECT_EQ(Read(path), kNew);
  struct stat saved {};
  ASSERT_EQ(::stat(path.c_str(), &saved), 0);
  // The mode set with chmod must survive the replacement.
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"chart.wmf"});

  // A new name is created; an empty file is a file too.
  ASSERT_TRUE(SaveFileBytes(folder.File("empty.psf"), "", 0, cause));
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("empty.psf")));
  EXPECT_EQ(std::filesystem::file_size(folder.File("empty.psf")), 0u);
}

// The missing-folder and folder-in-place cases save to a path other than chart.wmf, yet they too
// must leave it intact and create nothing beside it.
TEST(FileCommit, AFailedSaveSaysWhyAndLeavesTheEarlierFileAndNothingElse) {
  TTestFolder folder;
  const std::string path = folder.File("chart.wmf");
  struct Case {
    const char* what;
    std::string path;
    std::function<std::unique_ptr<TFullDisk>()> disk;
    const char* cause;
  };
  const Case cases[] = {
      {"a full disk", path, [] { return std::make_unique<TFullDisk>(0); }, "File too large"},
      {"a disk too small for the file", path, [] { return std::make_unique<TFullDisk>(4096); }, "File too large"},
      {"a missing folder", folder.File("missing/chart.wmf"), [] { return nullptr; }, "No such file or directory"},
      {"a folder in the file's place", folder.Path(), [] { return nullptr; }, "it is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The earlier chart is rewritten in every round, so damage done by one case cannot hide a
    // failure in the next.
    WriteText(path, "the earlier chart");
    std::string cause;
    bool saved = true;
    {
      // The block scope ends the TFullDisk object's life before the file and folder are checked;
      // the last two cases make none.
      const auto disk = c.disk();
      saved = SaveFileBytes(c.path, kNew.data(), kNew.size(), cause);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(cause, c.cause);
    EXPECT_EQ(Read(path), "the earlier chart");
    EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"chart.wmf"});
  }
}

TEST(FileCommit, AWriterThatOpensTheFileByNameIsCommittedOrDropped) {
  TTestFolder folder;
  const std::string path = folder.File("Summary.xls");
  WriteText(path, "the earlier workbook");
  {
    // Writing to TemporaryPath and then dropping the object without Commit must leave the earlier
    // file untouched and remove the temporary file.
    TFileCommit file(path);
    ASSERT_FALSE(file.Failed());
    WriteText(file.TemporaryPath(), "a workbook left unfinished");
  }
  EXPECT_EQ(Read(path), "the earlier workbook");
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Summary.xls"});

  TFileCommit file(path);
  WriteText(file.TemporaryPath(), "the new workbook");
  // After Commit, the text written to TemporaryPath stands under the file's own name, with no
  // other entry left behind.
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Read(path), "the new workbook");
  EXPECT_EQ(Entries(folder.Path()), std::vector<std::string>{"Summary.xls"});
}
