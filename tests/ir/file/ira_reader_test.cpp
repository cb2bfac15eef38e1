/*
 * Checks how beam recordings are read and loaded into the subject model. Each test writes a file
 * into a temporary folder, usually through TIraFixture, then reads it with ReadIRFile,
 * ProbeIRFile, OpenIRRecording or LoadIRRecordingForGroup. The readers must agree with each other
 * on what they report, and a refused file must leave the subject that was loaded before unchanged.
 * The tests cover header versions, refusals and their messages, other recording kinds given the
 * .ira extension, and the record window that display and group loads set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "fixtures/Bytes.h"
#include "fixtures/EventFiles.h"
#include "fixtures/IraWriter.h"
#include "fixtures/PiezoFixtures.h"
#include "ir/IrTestFiles.h"
#include "ir/file/IRFileReader.h"
#include "ir/file/IRLoader.h"

namespace {

// One header version together with what the reader should report for it: where the records begin,
// the protocol text, the rate, and whether the text fields survive.
struct VersionCase {
  const char* name;
  uint32_t version;
  int64_t recordOffset;
  const char* protocol;
  int32_t rate;
  bool texts;
};

// Ten records whose bytes tell them apart.
TIraFixture TenRecords(uint32_t version) {
  TIraFixture f;
  f.Version = version;
  // Headers older than 0x10000 are written without Y beams and at 2 records per second, which the
  // expected rate in the version cases depends on.
  if (version < 0x10000) {
    f.YBeams = 0;
    f.RecordRate = 2;
  }
  f.Protocol = "LOCO";
  f.Reserved9 = 9;
  f.Reserved12 = 0x1234;
  f.Reserved40 = 0x4040;
  // The subject ends with a byte above 0x7F, so the test also shows that such a byte comes back
  // unchanged.
  f.Subject = "Mouse \xE4";
  f.Researcher = "R";
  f.Experiment = "Open field";
  f.Comment = std::string(256, 'c');  // fills its field: no NUL
  f.Extra = "x";
  f.Flags = 2;
  // Each record holds its index in X, 0x80 plus the index in Top and 0x40 plus the index in Y, so
  // a shifted or skipped record would change the bytes checked for record 9.
  for (int i = 0; i < 10; ++i) f.Records.push_back({uint8_t(i), uint8_t(0x80 + i), uint8_t(0x40 + i)});
  return f;
}

TEST(IraReader, ReadsEveryHeaderVersion) {
  // The record offset grows with the header: 36 bytes, then 52 bytes for the 40-byte header, then
  // 512 from 0x10001 on.
  const VersionCase cases[] = {
      {"old 36-byte", 0x0, 36, "", 2, false},
      {"0x10000 40-byte", 0x10000, 52, "LOCO", 4, false},
      {"0x10001", 0x10001, 512, "LOCO", 4, true},
      {"0x10002", 0x10002, 512, "LOCO", 4, true},
      {"0x10004", 0x10004, 512, "LOCO", 4, true},
  };
  TIrTestFolder folder;
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Path("v.ira");
    // Every case writes to the same path, so each read sees only that case's file.
    TenRecords(c.version).Write(path);
    const auto r = ReadIRFile(path);
    ASSERT_TRUE(r.Ok()) << r.Message;
    const TIRFileInfo& info = r.Value.Info;
    const IRFileHeader& h = info.Header;
    EXPECT_EQ(info.RecordOffset, c.recordOffset);
    // Every record after the header counts, whatever the header's size.
    EXPECT_EQ(info.RecordCount, 10);
    // The division is on integers: 10 records at 4 per second give 2 seconds, and at 2 per second
    // give 5.
    EXPECT_EQ(info.RecordingSeconds, 10 / c.rate);
    EXPECT_EQ(h.Protocol, c.protocol);
    EXPECT_EQ(h.RecordRate, c.rate);
    EXPECT_EQ(h.BitsPerRecord, 32);
    EXPECT_EQ(h.XBeamCount, 8);
    EXPECT_EQ(h.Hour, 9);
    EXPECT_EQ(h.Day, 14);
    EXPECT_EQ(h.Month, 12);
    EXPECT_EQ(h.Year, 2026);
    // Only headers from 0x10001 on carry the text fields, so older versions must read them back
    // empty.
    EXPECT_EQ(h.Subject, c.texts ? "Mouse \xE4" : "");
    EXPECT_EQ(h.Experiment, c.texts ? "Open field" : "");
    EXPECT_EQ(h.Comment, c.texts ? std::string(256, 'c') : "");
    EXPECT_EQ(h.MetalTop(), c.texts);
    ASSERT_EQ(r.Value.Records.size(), 10u);
    EXPECT_EQ(r.Value.Records[0].X, 0);
    EXPECT_EQ(r.Value.Records[9].X, 9);
    EXPECT_EQ(r.Value.Records[9].Top, 0x89);
    EXPECT_EQ(r.Value.Records[9].Y, 0x49);
    EXPECT_EQ(info.Version, c.version ? c.version : 0x0908u);  // old: X beams, Reserved9

    const auto probe = ProbeIRFile(path);
    ASSERT_TRUE(probe.Ok());
    // The probe must report the same length as the full read without loading the records.
    EXPECT_EQ(probe.Value.RecordingSeconds, 10 / c.rate);
  }
}

TEST(IraReader, ProtocolIsCutAtItsFieldAndFirstNul) {
  TIrTestFolder folder;
  TIraFixture f;
  f.Protocol = "LI";
  // Four records with no beams broken; the two-letter protocol leaves the rest of its field zero.
  f.Run(4, 0, 0, 0).Write(folder.Path("p.ira"));
  EXPECT_EQ(ReadIRFile(folder.Path("p.ira")).Value.Info.Header.Protocol, "LI");
}

// The name doubles as the file name and the trace label; write creates the bad file at the given
// path, or nothing at all for a missing file.
struct RefusalCase {
  const char* name;
  TIRFileError error;
  std::function<void(const std::string&)> write;
};

// 240 records with beams broken on the floor and the Y row, a minute at the 4 records per second
// the refusal messages expect.
TIraFixture OneMinute() {
  TIraFixture f;
  f.Run(240, BeamByte({2}), kNoBeam, BeamByte({3}));
  return f;
}

std::vector<RefusalCase> RefusedFiles() {
  // Each call builds a fresh OneMinute fixture, so one case's change never leaks into another.
  auto with = [](std::function<void(TIraFixture&)> change) {
    return [change](const std::string& path) {
      TIraFixture f = OneMinute();
      change(f);
      f.Write(path);
    };
  };
  // A good file with the bytes from offset on replaced.
  auto patched = [](size_t offset, std::vector<uint8_t> with) {
    return [offset, with](const std::string& path) {
      std::vector<uint8_t> bytes = OneMinute().Bytes();
      // The patch has to fit inside the good file's bytes, since std::copy does not grow the
      // vector.
      std::copy(with.begin(), with.end(), bytes.begin() + std::ptrdiff_t(offset));
      WriteFileBytes(path, bytes);
    };
  };
  // The lead block and header of a good file, then count bytes.
  auto headerThen = [](size_t count) {
    return [count](const std::string& path) {
      std::vector<uint8_t> bytes = OneMinute().Bytes();
      // 512 is where the current header's records begin, so exactly count bytes of 0xFF follow the
      // header.
      bytes.resize(512 + count, 0xFF);
      WriteFileBytes(path, bytes);
    };
  };
  return {
      {"missing", TIRFileError::CannotOpen, [](const std::string&) {}},
      {"a folder", TIRFileError::CannotOpen, [](const std::string& p) { std::filesystem::create_directory(p); }},
      {"empty", TIRFileError::TooShort, [](const std::string& p) { WriteFileBytes(p, {}); }},
      {"lead block only", TIRFileError::TooShort,
       [](const std::string& p) { WriteFileBytes(p, {0, 0, 0, 0, 1, 0, 1, 0, 0xF4, 1, 0, 0}); }},
      {"header cut short", TIRFileError::TooShort,
       [](const std::string& p) {
         auto bytes = OneMinute().Bytes();
         // 300 bytes stop inside the 512-byte lead block and header, before any record.
         bytes.resize(300);
         WriteFileBytes(p, bytes);
       }},
      {"unknown version", TIRFileError::UnknownVersion, with([](TIraFixture& f) { f.Version = 0x10003; })},
      {"header size 512", TIRFileError::BadHeaderSize, patched(8, {0x00, 0x02, 0, 0})},
      {"40-byte header said to be 500", TIRFileError::BadHeaderSize,
       [](const std::string& p) {
         TIraFixture f = OneMinute();
         f.Version = 0x10000;
         std::vector<uint8_t> bytes = f.Bytes();
         // This overwrites the header size field that patched(8, …) also targets, giving the
         // 40-byte version a size that does not match it.
         bytes[8] = 0xF4, bytes[9] = 0x01;
         WriteFileBytes(p, bytes);
       }},
      {"protocol of control bytes", TIRFileError::BadProtocol, patched(12, {'L', 0x01, 'C', 'O'})},
      {"protocol with text after its end", TIRFileError::BadProtocol, patched(12, {'L', 0, 'C', 'O'})},
      {"old header rate 0", TIRFileError::BadRecordRate,
       with([](TIraFixture& f) { f.Version = 0, f.YBeams = 0, f.RecordRate = 0; })},
      {"current header rate 0", TIRFileError::BadRecordRate, with([](TIraFixture& f) { f.RecordRate = 0; })},
      {"current header rate 7", TIRFileError::BadRecordRate, with([](TIraFixture& f) { f.RecordRate = 7; })},
      {"old header 16 bits", TIRFileError::BadBitsPerRecord,
       with([](TIraFixture& f) { f.Version = 0, f.YBeams = 0, f.BitsPerRecord = 16; })},
      {"current header 0 bits", TIRFileError::BadBitsPerRecord, with([](TIraFixture& f) { f.BitsPerRecord = 0; })},
      {"no beams", TIRFileError::NoBeams, with([](TIraFixture& f) { f.XBeams = 0, f.YBeams = 0; })},
      {"nine X beams", TIRFileError::TooManyBeams, with([](TIraFixture& f) { f.XBeams = 9; })},
      {"nine Y beams", TIRFileError::TooManyBeams, with([](TIraFixture& f) { f.YBeams = 9; })},
      {"month 13", TIRFileError::BadStartTime, with([](TIraFixture& f) { f.Month = 13; })},
      {"30 February", TIRFileError::BadStartTime, with([](TIraFixture& f) { f.Month = 2, f.Day = 30; })},
      {"hour 24", TIRFileError::BadStartTime, with([](TIraFixture& f) { f.Hour = 24; })},
      {"year 0", TIRFileError::BadStartTime, with([](TIraFixture& f) { f.Year = 0; })},
      {"no records", TIRFileError::NoRecords, with([](TIraFixture& f) { f.Records.clear(), f.TrailingBytes = 3; })},
      {"a header and 6 bytes", TIRFileError::PartialRecord, headerThen(6)},
      {"a minute and a stray byte", TIRFileError::PartialRecord, with([](TIraFixture& f) { f.TrailingBytes = 1; })},
      {"a water lick file", TIRFileError::BadRecordRate,
       [](const std::string& p) {
         TEventFileFixture lick;
         // Records every 500 ms from 1 s to 59.5 s, an onset on each whole second and an offset
         // between them; the case expects the record rate error code for this file.
         for (int32_t ms = 1000; ms < 60000; ms += 500) lick.Records.push_back(ms % 1000 ? Offset(ms) : Onset(ms));
         WriteEventFile(p, lick);
       }},
      {"too many records", TIRFileError::TooLarge,
       [](const std::string& p) {
         TIraFixture f;
         f.Write(p);
         // Only the size is set, so the file claims one record more than kMaxIRRecords without
         // those bytes ever being written.
         std::filesystem::resize_file(p, 512 + 4 * (kMaxIRRecords + 1));  // sparse
       }},
  };
}

TEST(IraReader, RefusedFilesSayWhyAndChangeNothingLoaded) {
  TIrTestFolder folder;
  const std::string good = folder.Path("good.ira");
  OneMinute().Write(good);
  TSubjectData subject;
  // The good file is loaded with the mouse geometry, while each failed load asks for the rat
  // geometry, so the FirstX check below shows that no part of a failed load was applied.
  ASSERT_TRUE(OpenIRRecording(subject, good, kMouseBeamGeometry).Ok());
  const std::vector<TRecord> records = subject.Records;
  // The first smoothed X is kept to show that the track is not recomputed by a refused load.
  const double x0 = subject.SmoothX[0];

  for (const RefusalCase& c : RefusedFiles()) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Path(std::string(c.name) + ".ira");
    c.write(path);
    const auto probe = ProbeIRFile(path);
    EXPECT_EQ(probe.Error, c.error);
    // Every refusal names the file, one that cannot be opened too.
    const std::string named = std::string(c.name) + ".ira: ";
    // Only a file that cannot be opened has a fixed message; for the others just the file-name
    // prefix is checked, since the reason varies.
    if (c.error == TIRFileError::CannotOpen)
      EXPECT_EQ(probe.Message, named + "Cannnot Open IR File.");
    else
      EXPECT_EQ(probe.Message.substr(0, named.size()), named) << probe.Message;
    const auto load = OpenIRRecording(subject, path, kRatBeamGeometry);
    EXPECT_EQ(load.Error, c.error);
    EXPECT_EQ(load.Message, probe.Message);
    // The group load must refuse with the same error, even with a window from 0 to 60 seconds.
    EXPECT_EQ(LoadIRRecordingForGroup(subject, path, kRatBeamGeometry, 0, 60).Error, c.error);
    EXPECT_EQ(subject.File, good);
    EXPECT_EQ(subject.RecordCount, 240);
    EXPECT_EQ(subject.WindowLast, 240);
    EXPECT_EQ(subject.FloorSensor.FirstX, kMouseBeamGeometry.FirstX);
    EXPECT_EQ(subject.SmoothX[0], x0);
    EXPECT_EQ(subject.Records.size(), records.size());
  }
  // The message names the file alone, not the folder around it.
  EXPECT_EQ(ReadIRFile(folder.Path("missing.ira")).Message, "missing.ira: Cannnot Open IR File.");
  // A folder given with its trailing slash is named by its whole path.
  EXPECT_EQ(ReadIRFile(folder.Path("")).Message, folder.Path("") + ": Cannnot Open IR File.");
}

// What a refusal tells the user: the file, then what is wrong with it.
TEST(IraReader, RefusalsNameTheFileAndWhatIsWrong) {
  // The file names label the cases; each message is the whole text a refusal shows.
  TIrTestFolder folder;
  const struct {
    const char* name;
    std::function<void(TIraFixture&)> change;
    const char* message;
  } cases[] = {
      {"a.ira", [](TIraFixture& f) { f.Version = 0x20000; },
       "a.ira: it is not a beam recording (unknown version 0x20000)."},
      {"b.ira", [](TIraFixture& f) { f.Records.resize(1), f.TrailingBytes = 2; },
       "b.ira: the 6 bytes after the header are not whole 4-byte records."},
      {"c.ira", [](TIraFixture& f) { f.RecordRate = 100; },
       "c.ira: it is not a beam recording (100 records per second, expected 4)."},
      {"d.ira", [](TIraFixture& f) { f.Protocol = std::string("\x01\x02\x03\x04"); },
       "d.ira: it is not a beam recording (the protocol code is not text: bytes 01 02 03 04)."},
      {"e.ira", [](TIraFixture& f) { f.BitsPerRecord = 8; },
       "e.ira: it is not a beam recording (8 bits per record, expected 32)."},
      {"f.ira", [](TIraFixture& f) { f.XBeams = 0, f.YBeams = 0; }, "f.ira: it is not a beam recording (no floor beams)."},
      {"h.ira", [](TIraFixture& f) { f.XBeams = 9; },
       "h.ira: it is not a beam recording (9 X and 6 Y beams, a row holds at most 8)."},
      // A damaged beam recording's start is reported as it is.
      {"g.ira", [](TIraFixture& f) { f.Month = 2, f.Day = 30; }, "g.ira: invalid start 2026-2-30 9:0:0."},
      // A beam recording whose code begins like an event kind's type code is
      // not taken for an event recording.
      {"i.ira", [](TIraFixture& f) { f.Protocol = "SOCI", f.RecordRate = 2; },
       "i.ira: it is not a beam recording (2 records per second, expected 4)."},
  };
  // Every case starts from the one-minute file, so only the changed field can cause the refusal.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TIraFixture f = OneMinute();
    c.change(f);
    f.Write(folder.Path(c.name));
    EXPECT_EQ(ReadIRFile(folder.Path(c.name)).Message, c.message);
  }
}

// Piezo and event recordings given the .ira extension are refused with what
// they are; bytes of those families that are no such recording, with why they
// are no beam recording.
TEST(IraReader, OtherRecordingsRenamedSayWhatTheyAre) {
  TIrTestFolder folder;
  // An event file of one onset at 1 s and its offset at 1.5 s, with the type character and any
  // extra change applied before it is turned into bytes.
  const auto event = [](char type, std::function<void(TEventFileFixture&)> change = {}) {
    TEventFileFixture f;
    f.Type = type;
    f.Records = {Onset(1000), Offset(1500)};
    if (change) change(f);
    return EventFileBytes(f);
  };
  // A piezo file of 200 samples of value 3 in the given version, with any change applied before
  // encoding.
  const auto piezo = [](int32_t version, std::function<void(TPiezoFixture&)> change = {}) {
    TPiezoFixture f;
    f.Version = version;
    f.Samples.assign(200, 3);
    if (change) change(f);
    return PiezoFileBytes(f);
  };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  } cases[] = {
      {"water lick", event('S'), "it is a water lick file, not a beam recording."},
      {"foot fault", event('F'), "it is a foot fault file, not a beam recording."},
      {"rotor rod", event('R'), "it is a rotor rod file, not a beam recording."},
      {"tail suspension", event('T', [](TEventFileFixture& f) { f.SamplesPerSecond = 100, f.BytesPerSample = 2; }),
       "it is a tail suspension file, not a beam recording."},
      {"event kind unknown", event('X'), "it is not a beam recording (1065353216 records per second, expected 4)."},
      {"piezo 100", piezo(100), "it is a piezo file, not a beam recording."},
      {"piezo 0x10000", piezo(0x10000), "it is a piezo file, not a beam recording."},
      {"piezo 0x10001", piezo(0x10001), "it is a piezo file, not a beam recording."},
      {"piezo 0x10002", piezo(0x10002), "it is a piezo file, not a beam recording."},
      {"piezo of 2-byte samples", piezo(0x10002, [](TPiezoFixture& f) { f.SampleFormat = -2; }),
       "it is a piezo file, not a beam recording."},
      {"piezo version, rate 0", piezo(0x10002, [](TPiezoFixture& f) { f.Rate = 0; }),
       "it is not a beam recording (header size 0 for version 0x10002, expected 500)."},
      {"piezo version, 4-byte samples", piezo(0x10001, [](TPiezoFixture& f) { f.SampleFormat = 4; }),
       "it is not a beam recording (header size 0 for version 0x10001, expected 500)."},
      {"piezo version, month 0", piezo(0x10000, [](TPiezoFixture& f) { f.Month = 0; }),
       "it is not a beam recording (header size 0 for version 0x10000, expected 40)."},
  };
  // Every case reuses one path, and both the full read and the probe must give the same message,
  // prefixed by that file name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.Path("renamed.ira");
    WriteFileBytes(path, c.bytes);
    EXPECT_EQ(ReadIRFile(path).Message, std::string("renamed.ira: ") + c.message);
    EXPECT_EQ(ProbeIRFile(path).Message, std::string("renamed.ira: ") + c.message);
  }
}

TEST(IraReader, DisplayLoadFillsTheModel) {
  TIrTestFolder folder;
  TIraFixture f;
  f.Version = 0x10000;
  // Five records with no beams broken, then 43 with X and Y beams 2 and 3 broken: 48 records in
  // all.
  f.Run(5, kNoBeam, kNoBeam, kNoBeam).Run(43, BeamByte({2, 3}), kNoBeam, BeamByte({2, 3}));
  f.Write(folder.Path("d.ira"));
  TSubjectData s;
  // This start position stands in for the track until the first record that can be decoded.
  s.StartX = 105;
  s.StartY = 65;
  const auto r = OpenIRRecording(s, folder.Path("d.ira"), kMouseBeamGeometry);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.Value.Info.Version, 0x10000u);
  EXPECT_EQ(s.File, folder.Path("d.ira"));
  // The 52-byte record offset of version 0x10000, plus 4 bytes for each of the 48 records.
  EXPECT_EQ(s.FileSize, 52 + 48 * 4);
  EXPECT_EQ(s.RecordCount, 48);
  EXPECT_EQ(s.RecordRate, 4);
  // 48 records at 4 per second.
  EXPECT_EQ(s.RecordingSeconds, 12);
  EXPECT_EQ(s.SlotCount, 2);
  EXPECT_EQ(s.WindowFirst, 0);
  // A display load puts the whole recording in the window, from record 0 to the record count.
  EXPECT_EQ(s.WindowLast, 48);
  EXPECT_EQ(s.TopSensor.XCount, 8);
  EXPECT_EQ(s.TopSensor.YCount, 6);
  ASSERT_EQ(s.Points.size(), 48u);
  // Undecodable start: the start position until the first decodable record.
  EXPECT_EQ(s.PositionAt(4).X, 105);
  EXPECT_DOUBLE_EQ(s.PositionAt(5).X, 8.0 + 27.8 * 2.5);
  EXPECT_DOUBLE_EQ(s.PositionAt(5).Y, 5.0 + 24.0 * 2.5);
}

TEST(IraReader, GroupLoadStartsTheWindowAfterTheFirstMove) {
  TIrTestFolder folder;
  TIraFixture f;
  // The X beam changes from 1 to 5 at record 30, the first move the group load can find.
  f.Run(30, BeamByte({1}), kNoBeam, BeamByte({1})).Run(90, BeamByte({5}), kNoBeam, BeamByte({1}));
  f.Write(folder.Path("g.ira"));
  TSubjectData s;
  // The top sensor is set up beforehand so the YCount check below shows that the group load leaves
  // this set-up alone.
  s.TopSensor.Setup(8, 1, 1, 0, 1, 1);
  const auto r = LoadIRRecordingForGroup(s, folder.Path("g.ira"), kRatBeamGeometry, 2, 20);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.Value.EntryRecord, 30);
  // The window starts 2 seconds, 8 records at 4 per second, after the entry at record 30.
  EXPECT_EQ(s.WindowFirst, 2 * 4 + 30);
  // 80 is 20 seconds at 4 records per second counted from the start of the recording, not from the
  // entry at record 38.
  EXPECT_EQ(s.WindowLast, 80);
  EXPECT_EQ(s.FloorSensor.FirstX, kRatBeamGeometry.FirstX);
  EXPECT_EQ(s.TopSensor.YCount, 0);  // the top frame keeps its set-up

  // An animal that never moves is never found: the window is empty.
  TIraFixture still;
  still.Run(120, BeamByte({1}), kNoBeam, BeamByte({1})).Write(folder.Path("s.ira"));
  const auto none = LoadIRRecordingForGroup(s, folder.Path("s.ira"), kRatBeamGeometry, 0, 30);
  // With no move found, the entry is the record count, and both ends of the window sit there.
  EXPECT_EQ(none.Value.EntryRecord, 120);
  EXPECT_EQ(s.WindowFirst, 120);
  EXPECT_EQ(s.WindowLast, 120);
}

}  // namespace
