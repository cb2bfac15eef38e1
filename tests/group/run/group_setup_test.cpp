/*
 * Tests ValidateGroupSetup, which turns the text of a file grid, the treatment names and the
 * period and block settings into a TGroupSetup holding an Ok flag, the messages in the order they
 * are raised, any conversion error and a model of groups and subjects. Each test builds its input
 * with File and FourGroups and passes a callback that is handed each TSubjects and answers whether
 * that recording can be opened and covers its delay and period. Because the callback sees every
 * subject's file name, delay and analysis seconds, tests can also record the order and values of
 * the checks. BlockRangeText and PeriodRangeText format the time ranges of the resulting model.
 */
#include "group/run/GroupSetup.h"
#include "group/tables/GroupTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A file row of index, a subject number, no delay and a day and a half of data.
TFileRowText File(const std::string& name, const std::string& index, const std::string& length = "129600") {
  // The three zeros are the delay fields, and the default length of 129600 s covers the default
  // one-day period of 86400 s, so a row made here passes unless a test changes it.
  return {name, "/data", index, "1", "0", "0", "0", length};
}

// Four treatments make indices 1 to 4 valid, so 0, 5 and 7 in the cases below are out of range.
TGroupSetupInput FourGroups(std::vector<TFileRowText> files) {
  TGroupSetupInput in;
  in.Files = std::move(files);
  in.Treatments = {"Saline", "Drug", "G3", "G4"};
  return in;
}

// Answers None for every recording, so only the grid's own values decide which messages appear.
TSubjectRunError AllOpen(const TSubjects&) { return TSubjectRunError::None; }

struct TValidationCase {
  const char* Name;
  TGroupSetupInput Input;
  std::vector<TSetupMessage> Messages;
};

// A message is a text paired with a caption: row problems use "Message", while setting problems
// use "Error Message" and an unopenable file uses "Error message".
const TSetupMessage kMissingIndex{"You need to enter index number corresponding to the treatment for file.", "Message"};
const TSetupMessage kInvalidIndex{"Invalid Index Number.", "Message"};

std::vector<TValidationCase> ValidationCases() {
  std::vector<TValidationCase> cases;
  cases.push_back({"passes", FourGroups({File("a.ira", "1"), File("b.ira", "2")}), {}});
  cases.push_back({"missing index in the last row", FourGroups({File("a.ira", "1"), File("b.ira", "")}), {kMissingIndex}});
  // The empty index is found before an invalid one in an earlier row.
  cases.push_back({"missing before invalid", FourGroups({File("a.ira", "9"), File("b.ira", "")}), {kMissingIndex}});
  // Indices count from 1, so 0 is refused like an index above the treatment count.
  cases.push_back({"index 0", FourGroups({File("a.ira", "0")}), {kInvalidIndex}});
  // Two out-of-range rows still give a single invalid-index message.
  cases.push_back({"index 5 of 4", FourGroups({File("a.ira", "1"), File("b.ira", "5"), File("c.ira", "7")}),
                   {kInvalidIndex}});
  // 100 s and 86399 s both fall short of the 86400-s period, and each short file gets its own
  // message in row order; b.ira with the default length passes between them.
  cases.push_back({"every short recording",
                   FourGroups({File("a.ira", "1", "100"), File("b.ira", "2"), File("c.ira", "2", "86399")}),
                   {{"Analysis period exceeds data range in file: a.ira", "Message"},
                    {"Analysis period exceeds data range in file: c.ira", "Message"}}});
  TGroupSetupInput noBlocks = FourGroups({File("a.ira", "1")});
  // Zeroing the hours leaves a block of 0 minutes, which is refused as a setting error rather than
  // a row error.
  noBlocks.BlockHours = 0;
  cases.push_back({"block of 0 minutes", noBlocks, {{"Block size must be greater than 0 minute", "Error Message"}}});
  TGroupSetupInput noPeriod = FourGroups({File("a.ira", "1")});
  noPeriod.PeriodDays = 0;
  cases.push_back(
      {"period of 0 minutes", noPeriod, {{"Analysis period must be greater than 0 minute", "Error Message"}}});
  TGroupSetupInput tooMany = FourGroups({File("a.ira", "1")});
  // 30 days of 1-minute blocks is 43200 blocks, more than the 20000 the validation allows.
  tooMany.PeriodDays = 30;
  tooMany.BlockHours = 0;
  tooMany.BlockMinutes = 1;
  cases.push_back({"too many blocks",
                   tooMany,
                   {{"The analysis would make more than 20000 time blocks. Choose a longer block size or a shorter "
                     "analysis period.",
                     "Error Message"}}});
  TGroupSetupInput negative = FourGroups({File("a.ira", "1"), File("b.ira", "1")});
  // The negative delay of a.ira is reported by file name; b.ira shares index 1 and raises nothing.
  negative.Files[0].DelayHours = "-2";
  cases.push_back({"negative delay", negative, {{"Analysis delay is negative in file: a.ira", "Message"}}});
  return cases;
}

TEST(GroupSetup, MessagesInOrder) {
  for (const TValidationCase& c : ValidationCases()) {
    // Every recording is reported openable here, so the expected lists come from the grid and
    // settings alone.
    const TGroupSetup setup = ValidateGroupSetup(c.Input, AllOpen);
    EXPECT_EQ(setup.Messages, c.Messages) << c.Name;
    // Ok must be true exactly when no message was expected.
    EXPECT_EQ(setup.Ok, c.Messages.empty()) << c.Name;
  }
}

TEST(GroupSetup, AFileThatCannotBeOpenedIsReportedByName) {
  const TGroupSetup setup =
      ValidateGroupSetup(FourGroups({File("a.ira", "1"), File("gone.ira", "1")}), [](const TSubjects& s) {
        // The callback also requires the row's folder, so a recording is accepted only when the
        // validation passed "/data" through; CannotOpen becomes "Cannot open file" plus the name.
        return s.Folder == "/data" && s.FileName != "gone.ira" ? TSubjectRunError::None : TSubjectRunError::CannotOpen;
      });
  EXPECT_FALSE(setup.Ok);
  EXPECT_EQ(setup.Messages, (std::vector<TSetupMessage>{{"Cannot open file gone.ira", "Error message"}}));
}

// Every recording is checked in grid order before anything runs, though the
// run takes them group by group.
TEST(GroupSetup, RecordingsAreCheckedInGridOrderWithTheirDelays) {
  // Indices 2, 1, 2 would put b.ira in the first group, yet the checks run a, b, c.
  TGroupSetupInput in = FourGroups({File("a.ira", "2"), File("b.ira", "1"), File("c.ira", "2")});
  // 3 hours of delay reach the check as 10800 s, while the period stays 86400 s.
  in.Files[1].DelayHours = "3";
  std::vector<std::string> checked;
  const TGroupSetup setup = ValidateGroupSetup(in, [&checked](const TSubjects& s) {
    checked.push_back(s.FileName + " " + std::to_string(s.DelaySeconds) + " " + std::to_string(s.AnalysisSeconds));
    return s.FileName == "b.ira" ? TSubjectRunError::None : TSubjectRunError::ExceedsData;
  });
  EXPECT_EQ(checked, (std::vector<std::string>{"a.ira 0 86400", "b.ira 10800 86400", "c.ira 0 86400"}));
  EXPECT_EQ(setup.Messages, (std::vector<TSetupMessage>{{"Analysis period exceeds data range in file: a.ira", "Message"},
                                                        {"Analysis period exceeds data range in file: c.ira", "Message"}}));
  EXPECT_FALSE(setup.Ok);
}

// A light-dark test starts when the animal first moves: the delay in the
// grid takes no data.
TEST(GroupSetup, ALightDarkRunNeedsNoDataForTheDelay) {
  // 600 s of data cannot hold a 540-s delay plus a 300-s period, since 540 + 300 = 840.
  TGroupSetupInput in = FourGroups({File("a.ira", "1", "600")});
  in.PeriodDays = 0;
  in.PeriodMinutes = 5;
  in.BlockHours = 0;
  in.BlockMinutes = 1;
  in.Files[0].DelayMinutes = "9";
  EXPECT_FALSE(ValidateGroupSetup(in, AllOpen).Ok);
  in.Mode = TAnalysisMode::LightDark;
  // In light-dark mode the 540-s delay is ignored, so 300 s of period fits in 600 s.
  EXPECT_TRUE(ValidateGroupSetup(in, AllOpen).Ok);
  // 299 s is one second short of the 5-minute period, so the run is refused even without a delay.
  in.Files[0].LengthSeconds = "299";
  EXPECT_FALSE(ValidateGroupSetup(in, AllOpen).Ok);
}

// Text that is not an integer ends the validation with the conversion
// error, naming its row and column; the messages of the rows before it stay,
// and the groups' subject counts are known once the indices are.
TEST(GroupSetup, TextThatIsNoIntegerStopsWithTheConversionError) {
  // Spoil damages one field of the third file, which is grid row 3; Counted tells whether the
  // groups were counted before the error stopped validation.
  struct TCase {
    void (*Spoil)(TFileRowText&);
    const char* Error;
    bool Counted;
  };
  // A bad index stops before any group is counted, so GroupCount stays 0 and no messages exist; a
  // bad subject, delay or length comes later, so a.ira's short-length message and the four groups
  // remain.
  const TCase cases[] = {
      {[](TFileRowText& r) { r.Index = "1a"; }, "'1a' is not a valid integer value in row 3, column \"Index\"", false},
      {[](TFileRowText& r) { r.Subject = ""; }, "'' is not a valid integer value in row 3, column \"Subject\"", true},
      {[](TFileRowText& r) { r.DelayMinutes = "1.5"; },
       "'1.5' is not a valid integer value in row 3, column \"Delay (m)\"", true},
      {[](TFileRowText& r) { r.LengthSeconds = ""; }, "'' is not a valid integer value in row 3, column \"Length (Sec)\"",
       true},
  };
  for (const TCase& c : cases) {
    TGroupSetupInput in = FourGroups({File("a.ira", "1", "100"), File("b.ira", "2"), File("c.ira", "2")});
    c.Spoil(in.Files[2]);
    const TGroupSetup setup = ValidateGroupSetup(in, AllOpen);
    EXPECT_FALSE(setup.Ok) << c.Error;
    EXPECT_EQ(setup.ConversionError, c.Error);
    const std::vector<TSetupMessage> before{{"Analysis period exceeds data range in file: a.ira", "Message"}};
    EXPECT_EQ(setup.Messages, c.Counted ? before : std::vector<TSetupMessage>{}) << c.Error;
    EXPECT_EQ(setup.Model.GroupCount, c.Counted ? 4 : 0) << c.Error;
    if (c.Counted) {
      // Group 2 counts b.ira and c.ira, both indexed 2, even though c.ira's row was spoiled.
      EXPECT_EQ(setup.Model.Groups[1].SubjectCount, 2) << c.Error;
    }
  }
}

TEST(GroupSetup, SubjectsFollowTheirIndexInGridOrder) {
  TGroupSetupInput in = FourGroups({File("a.ira", "2"), File("b.ira", "1"), File("c.ira", "2")});
  in.Files[2].Subject = "17";
  in.Files[2].DelayHours = "25";  // hours above 23 are a day and an hour
  // 200000 s exceeds the 90000-s delay plus the 86400-s period, which is 176400 s, so the row
  // passes.
  in.Files[2].LengthSeconds = "200000";
  const TGroupSetup setup = ValidateGroupSetup(in, AllOpen);
  ASSERT_TRUE(setup.Ok);
  const TDataType& m = setup.Model;
  EXPECT_EQ(m.GroupCount, 4);
  EXPECT_EQ(m.Groups[0].Treatment, "Saline");
  ASSERT_EQ(m.Groups[1].Subjects.size(), 2u);
  EXPECT_EQ(m.Groups[1].Subjects[0].FileName, "a.ira");
  const TSubjects& c = m.Groups[1].Subjects[1];
  EXPECT_EQ(c.FileName, "c.ira");
  EXPECT_EQ(c.Folder, "/data");
  EXPECT_EQ(c.SubjectNo, 17);
  // 25 hours become 25 × 3600 = 90000 s.
  EXPECT_EQ(c.DelaySeconds, 90000);
  EXPECT_EQ(c.AnalysisSeconds, 86400);
  // Group 4 has no files, yet its Mean is still shaped with the run's 9 zones.
  EXPECT_EQ(m.Groups[3].SubjectCount, 0);
  // Every record of the run has its shape: 24 blocks, 9 zones, 8 values.
  EXPECT_EQ(c.Blocks.size(), 24u);
  EXPECT_EQ(c.Zones.size(), 9u);
  EXPECT_EQ(c.Zones[8].Blocks[23].Values.size(), 8u);
  EXPECT_EQ(m.Groups[3].Mean.Zones.size(), 9u);
}

// Light-dark mode gives 2 zones of 11 values, against the 9 zones of 8 values in locomotion mode.
TEST(GroupSetup, LightDarkRunsHaveTwoZonesAndElevenValues) {
  TGroupSetupInput in = FourGroups({File("a.ira", "1")});
  in.Mode = TAnalysisMode::LightDark;
  const TGroupSetup setup = ValidateGroupSetup(in, AllOpen);
  EXPECT_EQ(setup.Model.ZoneCount, 2);
  EXPECT_EQ(setup.Model.ValueCount, 11);
  EXPECT_EQ(setup.Model.Groups[0].Subjects[0].Zones[1].Values.size(), 11u);
}

TEST(GroupSetup, ARecordingExactlyAsLongAsDelayAndPeriodPasses) {
  // 1 h 30 min of delay is 5400 s, and 5400 + 86400 = 91800, so the exact length passes and one
  // second less fails.
  for (const auto& [length, ok] : {std::pair{"91800", true}, std::pair{"91799", false}}) {
    TGroupSetupInput in = FourGroups({File("a.ira", "1", length)});
    in.Files[0].DelayHours = "1";
    in.Files[0].DelayMinutes = "30";
    EXPECT_EQ(ValidateGroupSetup(in, AllOpen).Ok, ok) << length;
  }
}

TEST(GroupSetup, BlocksAndRangesCoverThePeriod) {
  struct TCase {
    int Days, Hours, Minutes, BlockHours, BlockMinutes;
    int Blocks;
    std::string LastRange, Period;
  };
  // The block count is the period divided by the block size, rounded up, and the last block ends
  // at the period: for example 50 minutes in 15-minute blocks gives 4 blocks, the last being
  // 00:45--00:50. Hours run past 24, so 2 d 3 h shows as 51:00.
  const TCase cases[] = {
      {1, 0, 0, 1, 0, 24, "23:00--24:00", "00:00--24:00"},
      {0, 1, 30, 1, 0, 2, "01:00--01:30", "00:00--01:30"},
      {0, 1, 30, 0, 30, 3, "01:00--01:30", "00:00--01:30"},
      {0, 0, 50, 0, 15, 4, "00:45--00:50", "00:00--00:50"},
      {2, 3, 0, 24, 0, 3, "48:00--51:00", "00:00--51:00"},
  };
  for (const TCase& c : cases) {
    // 999999 s of data is long enough for every case, so only the block arithmetic is tested.
    TGroupSetupInput in = FourGroups({File("a.ira", "1", "999999")});
    in.PeriodDays = c.Days;
    in.PeriodHours = c.Hours;
    in.PeriodMinutes = c.Minutes;
    in.BlockHours = c.BlockHours;
    in.BlockMinutes = c.BlockMinutes;
    const TGroupSetup setup = ValidateGroupSetup(in, AllOpen);
    ASSERT_TRUE(setup.Ok);
    EXPECT_EQ(setup.Model.BlockCount, c.Blocks);
    EXPECT_EQ(BlockRangeText(setup.Model, c.Blocks - 1), c.LastRange);
    EXPECT_EQ(PeriodRangeText(setup.Model), c.Period);
  }
}

}  // namespace
