/*
 * Round-trips event files written by the fixture helpers through ReadEventRecordFile and
 * LoadStimulationFile. Each test writes a file, reads it back and checks one of three things.
 * These are the header fields and records, the derived recording length, or the problem and
 * message for a damaged, missing or short file. LickFixture is the shared base that cases copy and
 * change one field of.
 */
#include "events/file/EventRecords.h"
#include "events/model/Lick.h"
#include "events/model/StimulationFile.h"
#include "fixtures/Bytes.h"
#include "fixtures/EventFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sleep/TestFolder.h"

namespace {

// Four records, a lick then a shock; the third record's Flag reads back as 2, which the refusal
// test uses to see that the loaded list survived.
TEventFileFixture LickFixture() {
  TEventFileFixture f;
  f.Type = 'S';
  f.Second = 5;
  f.Minute = 4;
  f.Hour = 13;
  f.Subject = "M12";
  f.Comment = "after 20 h without water";
  f.Records = {Onset(1000), Offset(1100), ShockOnset(1350, 3), Offset(1400)};
  return f;
}

TEST(EventFileReader, ReadsTheHeaderFieldsAndRecordsOfEveryKind) {
  TTestFolder folder;
  // The same fixture is written under each of the three type letters and read back with the
  // matching type.
  for (char type : {'S', 'F', 'R'}) {
    TEventFileFixture f = LickFixture();
    f.Type = type;
    f.LaneMask = 5;
    f.RecordingSeconds = 20;
    const std::string path = folder.File(std::string("file.") + type);
    WriteEventFile(path, f);
    TEventRecordFile read;
    ASSERT_TRUE(ReadEventRecordFile(path, TEventFileType(type), read).Read()) << type;
    const TEventFileHeader& h = read.File.Header;
    EXPECT_EQ(h.Type, type);
    EXPECT_EQ(h.Version, 0x10001);
    EXPECT_EQ(h.Scale, 1.0f);
    // Day, month, year, version, scale and researcher are not set by LickFixture and come from the
    // fixture's defaults.
    EXPECT_EQ(std::vector<int>({h.Second, h.Minute, h.Hour, h.Day, h.Month, h.Year}),
              std::vector<int>({5, 4, 13, 16, 3, 2026}));
    EXPECT_EQ(h.LaneMask, 5);
    EXPECT_EQ(h.Subject, "M12");
    EXPECT_EQ(h.Researcher, "Synthetic");
    EXPECT_EQ(h.Comment, "after 20 h without water");
    EXPECT_EQ(read.Records, f.Records);
    EXPECT_EQ(read.RecordingSeconds, 20);
    // A 512-byte header plus four 8-byte records.
    EXPECT_EQ(read.File.FileSize, 512 + 4 * 8);
  }
}

TEST(EventFileReader, LengthIsTheHeadersOrRunsToTheLastRecordsSecond) {
  TEventFileHeader header;
  // With a header length of zero the length runs to the last record's whole second plus one: 59999
  // ms gives 60, 60000 ms gives 61. No records give 0, and a non-zero header length wins.
  EXPECT_EQ(EventRecordingSeconds(header, {}), 0);
  EXPECT_EQ(EventRecordingSeconds(header, {Onset(0)}), 1);
  EXPECT_EQ(EventRecordingSeconds(header, {Onset(0), Offset(59999)}), 60);
  EXPECT_EQ(EventRecordingSeconds(header, {Onset(0), Offset(60000)}), 61);
  header.RecordingSeconds = 600;
  EXPECT_EQ(EventRecordingSeconds(header, {Onset(0)}), 600);
}

// Each bad file is refused with a message naming the file, and the event list
// loaded before stays as it was.
TEST(EventFileReader, RefusesEachBadFileAndKeepsWhatWasLoaded) {
  TTestFolder folder;
  const std::string good = folder.File("good.stm");
  WriteEventFile(good, LickFixture());
  struct TCase {
    const char* name;
    std::function<void(TEventFileFixture&)> spoil;
    TEventReadProblem problem;
    const char* says;
  };
  // Each spoil changes one field of a good fixture, and messages number records from 1. A 3-byte
  // tail after four records leaves 35 bytes. With a 1 s length, the record at exactly 1000 ms
  // already counts as past the end.
  const TCase cases[] = {
      {"version", [](TEventFileFixture& f) { f.Version = 0x10002; }, TEventReadProblem::Invalid, "version 0x10002"},
      {"header size", [](TEventFileFixture& f) { f.HeaderSize = 36; }, TEventReadProblem::Invalid, "header size 36"},
      {"type", [](TEventFileFixture& f) { f.Type = 'F'; }, TEventReadProblem::Invalid,
       "it is a foot fault file, not a water lick file"},
      {"unknown type", [](TEventFileFixture& f) { f.Type = 'L'; }, TEventReadProblem::Invalid, "type 'L'"},
      {"hour", [](TEventFileFixture& f) { f.Hour = 24; }, TEventReadProblem::Invalid, "invalid start"},
      {"date", [](TEventFileFixture& f) { f.Day = 31, f.Month = 2; }, TEventReadProblem::Invalid, "invalid start"},
      {"length", [](TEventFileFixture& f) { f.RecordingSeconds = -1; }, TEventReadProblem::Invalid, "negative"},
      {"partial record", [](TEventFileFixture& f) { f.TrailingBytes = 3; }, TEventReadProblem::Invalid,
       "35 bytes after the header are not whole 8-byte records"},
      {"negative time", [](TEventFileFixture& f) { f.Records[0].Time = -1; }, TEventReadProblem::Invalid,
       "record 1 has a negative time"},
      {"order", [](TEventFileFixture& f) { f.Records[2].Time = 1050; }, TEventReadProblem::Invalid,
       "record 3 (1050 ms) comes before"},
      {"after the end", [](TEventFileFixture& f) { f.RecordingSeconds = 1; }, TEventReadProblem::Invalid,
       "record 1 (1000 ms) lies after the recording's end (1 s)"},
  };
  for (const TCase& c : cases) {
    TEventFileFixture f = LickFixture();
    c.spoil(f);
    const std::string bad = folder.File("bad.stm");
    WriteEventFile(bad, f);
    TLick lick;
    TStimulationFile file;
    // Loading the good file first lets the checks below tell whether the failed load touched the
    // model.
    ASSERT_TRUE(LoadStimulationFile(good, TEventFileType::Stimulation, lick, file).Read());
    const TEventReadResult result = LoadStimulationFile(bad, TEventFileType::Stimulation, lick, file);
    EXPECT_EQ(result.Problem, c.problem) << c.name;
    EXPECT_EQ(result.Message.rfind("bad.stm: ", 0), 0u) << c.name << ": " << result.Message;
    EXPECT_NE(result.Message.find(c.says), std::string::npos) << c.name << ": " << result.Message;
    EXPECT_EQ(lick.RecordCount, 4) << c.name;
    EXPECT_EQ(lick.Records[2].Flag, 2) << c.name;
    EXPECT_EQ(file.Header.Subject, "M12") << c.name;
  }
}

TEST(EventFileReader, TellsAMissingFileFromAShortOne) {
  TTestFolder folder;
  TEventRecordFile read;
  EXPECT_EQ(ReadEventRecordFile(folder.File("none.stm"), TEventFileType::Stimulation, read).Problem,
            TEventReadProblem::CannotOpen);
  // An empty name is also reported as CannotOpen, not TooShort.
  EXPECT_EQ(ReadEventRecordFile(folder.File(""), TEventFileType::Stimulation, read).Problem,
            TEventReadProblem::CannotOpen);
  // Every size below the 512-byte header, zero included, is TooShort.
  for (size_t size : {0, 12, 511}) {
    std::vector<uint8_t> bytes = EventFileBytes(LickFixture());
    bytes.resize(size);
    WriteFileBytes(folder.File("short.stm"), bytes);
    const TEventReadResult result = ReadEventRecordFile(folder.File("short.stm"), TEventFileType::Stimulation, read);
    EXPECT_EQ(result.Problem, TEventReadProblem::TooShort) << size;
  }
}

TEST(EventFileReader, AHeaderWithoutRecordsIsAnEmptyRecording) {
  TTestFolder folder;
  TEventFileFixture f = LickFixture();
  f.Records.clear();
  WriteEventFile(folder.File("empty.evt"), f);
  // The second write replaces the first at the same path, so the file read is the foot-fault one.
  f.Type = 'F';
  WriteEventFile(folder.File("empty.evt"), f);
  TEventRecordFile read;
  ASSERT_TRUE(ReadEventRecordFile(folder.File("empty.evt"), TEventFileType::FootFault, read).Read());
  EXPECT_TRUE(read.Records.empty());
  EXPECT_EQ(read.RecordingSeconds, 0);
}

TEST(EventFileReader, TheHeaderImageHoldsTheStartWhereTheWindowsReadIt) {
  TTestFolder folder;
  WriteEventFile(folder.File("a.stm"), LickFixture());
  TLick lick;
  TStimulationFile file;
  ASSERT_TRUE(LoadStimulationFile(folder.File("a.stm"), TEventFileType::Stimulation, lick, file).Read());
  // 13:04:05 is 13 x 3600 + 4 x 60 + 5 = 47045 s into the day; byte 12 of the raw header image
  // holds the type letter.
  EXPECT_EQ(lick.StartSecondOfDay(), (13 * 60 + 4) * 60 + 5);
  EXPECT_EQ(lick.Header[12], 'S');
}

}  // namespace
