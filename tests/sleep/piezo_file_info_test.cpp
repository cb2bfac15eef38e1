/*
 * Tests four pieces. MakePiezoFileInfo turns a piezo header, file lengths and version into the
 * thirteen label and value rows of the file information grid, plus start and end labels and day
 * numbers. The calendar helpers convert dates to day numbers and back. ScoreFileNameOf derives a
 * recording's score file path, preferring an existing file whose name differs only in case.
 * ScoreFileLookupFinds tells whether a file saved under a given name would be the one read.
 */
#include "sleep/file/PiezoFileInfo.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/DayDateTime.h"
#include "sleep/TestFolder.h"
#include "sleep/file/ScoreFileName.h"

namespace {

// Starts at 23:30:05 on 2024-02-28, so a length of just over a day crosses midnight into the leap
// day.
TPiezoHeader TypedHeader() {
  TPiezoHeader h;
  h.Type = 'L';
  h.Scale = 0.25;
  h.SamplesPerSecond = 100;
  h.SampleFormat = 1;
  h.BytesPerSample = 1;
  h.Second = 5, h.Minute = 30, h.Hour = 23, h.Day = 28, h.Month = 2, h.Year = 2024;
  h.Subject = "Rat 7";
  h.Researcher = "Lab";
  h.Experiment = "Sleep";
  return h;
}

TPFile FileOfLength(int seconds, int64_t size) {
  TPFile f;
  // Both length fields get the same value.
  f.LengthSeconds = f.RecordingSeconds = seconds;
  f.FileSize = size;
  return f;
}

TEST(PiezoFileInfo, FillsTheThirteenRowsOfTheFileInformationGrid) {
  const TPiezoFileInfo info =
      MakePiezoFileInfo("/data/rec/rat07.piz", TypedHeader(), FileOfLength(86400, 8640512), 0x10002);
  // A length of 86400 seconds shows as " 1 Days and  0: 0: 0", with day and time fields padded
  // with spaces, and version 0x10002 shows as "1.2".
  const std::vector<std::array<std::string, 2>> expected = {
      {"File", "Information"},   {"Name", "rat07.piz"},       {"Sacle", "0.25"},
      {"Chs", "0"},              {"Rate", "100"},             {"Start Date", "2024-02-28"},
      {"Start Time", "23:30:05"}, {"Size (bytes)", "8640512"}, {"Length", " 1 Days and  0: 0: 0"},
      {"File Version", "1.2"},   {"Experiment", "Sleep"},     {"Researcher", "Lab"},
      {"Subject", "Rat 7"},
  };
  EXPECT_EQ(info.Rows, expected);
}

TEST(PiezoFileInfo, ShowsTheVersionAsMajorDotMinor) {
  // The high 16 bits give the major number and the low 16 bits the minor, printed as plain
  // decimals, so 100 gives "0.100".
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {100, "0.100"}, {0x10000, "1.0"}, {0x10001, "1.1"}, {0x10002, "1.2"}};
  for (const auto& [version, text] : cases)
    EXPECT_EQ(MakePiezoFileInfo("a.piz", TypedHeader(), FileOfLength(0, 0), version).Rows[9][1], text);
}

TEST(PiezoFileInfo, SplitsTheLengthAndFindsTheEndAcrossMidnightAndLeapDay) {
  // 2024-02-28 23:30:05 plus 1 day 0:45:10 ends on the leap day at 00:15:15.
  const int length = 86400 + 45 * 60 + 10;
  const TPiezoFileInfo info = MakePiezoFileInfo("a.piz", TypedHeader(), FileOfLength(length, 0), 0x10002);
  EXPECT_EQ(info.Length.Days, 1);
  EXPECT_EQ(info.Length.Hours, 0);
  EXPECT_EQ(info.Length.Minutes, 45);
  EXPECT_EQ(info.Length.Seconds, 10);
  EXPECT_EQ(info.Rows[8][1], " 1 Days and  0:45:10");
  EXPECT_EQ(info.StartDateLabel, "Recording Start Date: 2024-02-28");
  EXPECT_EQ(info.StartTimeLabel, "Recording Start Time: 23:30:05");
  EXPECT_EQ(info.EndDateLabel, "Recording End Date: 2024-03-01");
  EXPECT_EQ(info.EndTimeLabel, "Recording End Time: 00:15:15");
  // Day 0 is 1899-12-30, as the DayNumberOfDate test below shows. The time of day is the fraction,
  // so RecStart is 45350 plus 84605/86400. The end lies two days later at 00:15:15.
  EXPECT_DOUBLE_EQ(info.RecStartDate, 45350.0);
  EXPECT_DOUBLE_EQ(info.RecStart, 45350.0 + (23 * 3600 + 30 * 60 + 5) / 86400.0);
  EXPECT_DOUBLE_EQ(info.RecEndDate, 45352.0);
  EXPECT_DOUBLE_EQ(info.RecEndTime, (15 * 60 + 15) / 86400.0);
  EXPECT_EQ(DayNumberDateText(info.RecEnd), "2024-03-01");
  EXPECT_EQ(DayNumberTimeText(info.RecEnd), "00:15:15");
}

// Month 0 is no calendar date, so the labels show "-" and RecStart is 0, while the Start Date row
// prints the raw fields.
TEST(PiezoFileInfo, AStartThatIsNoCalendarDateShowsDashes) {
  TPiezoHeader h = TypedHeader();
  h.Month = 0;
  const TPiezoFileInfo info = MakePiezoFileInfo("a.piz", h, FileOfLength(60, 0), 0x10002);
  EXPECT_EQ(info.StartDateLabel, "Recording Start Date: -");
  EXPECT_EQ(info.EndTimeLabel, "Recording End Time: -");
  EXPECT_EQ(info.RecStart, 0.0);
  EXPECT_EQ(info.Rows[5][1], "2024-00-28");  // the header as it stands
}

TEST(DayDateTime, ConvertsCalendarDatesAndTimesOfDay) {
  int64_t days = -1;
  EXPECT_TRUE(DayNumberOfDate(1899, 12, 30, days));
  EXPECT_EQ(days, 0);
  EXPECT_TRUE(DayNumberOfDate(2000, 2, 29, days));
  EXPECT_EQ(DateText(days), "2000-02-29");
  // 2000 is a leap year but 1900 is not, and year 0, month 13, hour 24 and second 60 are all
  // refused.
  EXPECT_FALSE(DayNumberOfDate(1900, 2, 29, days));
  EXPECT_FALSE(DayNumberOfDate(2024, 13, 1, days));
  EXPECT_FALSE(DayNumberOfDate(0, 1, 1, days));
  int seconds = -1;
  EXPECT_FALSE(SecondsOfDayOf(24, 0, 0, seconds));
  EXPECT_FALSE(SecondsOfDayOf(0, 0, 60, seconds));
  EXPECT_TRUE(SecondsOfDayOf(23, 59, 59, seconds));
  EXPECT_EQ(TimeText(seconds), "23:59:59");
  // Half a second before midnight rounds to the next day's 00:00:00.
  const double almostMidnight = 45350.0 + 86399.6 / 86400.0;
  // Rounding to the nearest second carries into the date as well.
  EXPECT_EQ(DayNumberDateText(almostMidnight), "2024-02-29");
  EXPECT_EQ(DayNumberTimeText(almostMidnight), "00:00:00");
}

TEST(ScoreFileName, UpperCasesTheFileNameAndAppendsPsf) {
  TTestFolder folder;
  const std::string dir = folder.Path();
  // Only the file-name part is upper-cased, non-ASCII letters included. Each ".odf" in it is
  // removed in any case, even inside "weird.odfx", while ".piz" stays and ".psf" is appended.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {dir + "/rat01.piz", dir + "/RAT01.PIZ.psf"},
      {dir + "/M1.ODF", dir + "/M1.psf"},
      {dir + "/m1.odf", dir + "/M1.psf"},
      {dir + "/a.odf.piz", dir + "/A.PIZ.psf"},
      {dir + "/weird.odfx.piz", dir + "/WEIRDX.PIZ.psf"},
      {dir + "/noext", dir + "/NOEXT.psf"},
      {dir + "/\u00E91.piz", dir + "/\u00C91.PIZ.psf"},  // every letter, é as É
  };
  for (const auto& [piezo, score] : cases) EXPECT_EQ(ScoreFileNameOf(piezo), score) << piezo;
  // The folder keeps its case and a ".odf" in it is left alone.
  std::filesystem::create_directories(dir + "/Night.odf");
  EXPECT_EQ(ScoreFileNameOf(dir + "/Night.odf/m2.piz"), dir + "/Night.odf/M2.PIZ.psf");
}

// An existing file matching the derived name apart from case is returned as spelt on disk, but a
// folder of that name is ignored.
TEST(ScoreFileName, UsesAnExistingScoreFileWhoseNameDiffersOnlyInCase) {
  TTestFolder folder;
  std::ofstream(folder.File("rat01.piz.psf")) << "x";
  EXPECT_EQ(ScoreFileNameOf(folder.File("rat01.piz")), folder.File("rat01.piz.psf"));
  std::ofstream(folder.File("RAT01.PIZ.psf")) << "x";
  EXPECT_EQ(ScoreFileNameOf(folder.File("Rat01.piz")), folder.File("RAT01.PIZ.psf"));
  // Letters beyond A-Z match in either case too.
  std::ofstream(folder.File("\u00C91.PIZ.psf")) << "x";
  EXPECT_EQ(ScoreFileNameOf(folder.File("\u00E91.piz")), folder.File("\u00C91.PIZ.psf"));
  // A folder of the name is no score file.
  std::filesystem::create_directories(folder.File("m5.piz.psf"));
  EXPECT_EQ(ScoreFileNameOf(folder.File("m5.piz")), folder.File("M5.PIZ.psf"));
}

// The first half asks whether saving under the given name would be found on opening the recording.
// The second writes the file and requires ScoreFileNameOf to name that very file exactly in the
// found cases.
TEST(ScoreFileName, TellsWhetherOpeningTheRecordingReadsAScoreFileSavedUnderAName) {
  TTestFolder folder;
  const std::string piezo = folder.File("open-field.piz");
  std::filesystem::create_directories(folder.File("other"));
  struct TCase {
    const char* existing;  // a score file already in the folder, if any
    std::string saved;
    bool found;
  } const cases[] = {
      {nullptr, folder.File("OPEN-FIELD.PIZ.psf"), true},
      {nullptr, folder.Path() + "/./OPEN-FIELD.PIZ.psf", true},  // the same folder spelt another way
      {nullptr, folder.File("open-field.piz.psf"), true},        // the case differs, and no file is read first
      {nullptr, folder.File("open-field.psf"), false},           // a tidied name
      {nullptr, folder.File("other/OPEN-FIELD.PIZ.psf"), false},
      {"OPEN-FIELD.PIZ.psf", folder.File("open-field.piz.psf"), false},  // the rule's own name is read first
      {"open-field.PIZ.psf", folder.File("Open-Field.PIZ.psf"), true},  // it comes first of the two
      {"open-field.PIZ.psf", folder.File("open-field.piz.psf"), false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.saved);
    // Clears regular files before each case so only that case's existing file, if any, is present,
    // while the "other" folder stays.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    if (c.existing) std::ofstream(folder.File(c.existing)) << "x";
    EXPECT_EQ(ScoreFileLookupFinds(piezo, c.saved), c.found);
    // Written there, the lookup names it exactly when it was said to.
    std::ofstream(c.saved) << "x";
    std::error_code missing;
    // With an error code, equivalent does not throw when a path is missing and returns false
    // instead, and "/./" spellings compare equal.
    EXPECT_EQ(std::filesystem::equivalent(ScoreFileNameOf(piezo), c.saved, missing), c.found);
  }
}

}  // namespace
