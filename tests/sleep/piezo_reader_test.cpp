/*
 * Checks that TPiezoReader::Load turns piezo recordings written by the fixtures into a header, a
 * TPFile and a version, and that it refuses broken files with a message. Each test writes a
 * TPiezoFixture into a TTestFolder with WritePiezoFile or WriteFileBytes and loads it. It then
 * compares the header fields, the sample and epoch counts, the zero padding after the samples and
 * the shown signal. The header setters and PiezoHeaderLength are also tested on their own against
 * bytes built by PiezoFileBytes. Several tests reuse one reader, header and file across loads, to
 * show that a new load replaces everything and a refused load changes nothing.
 */
#include "sleep/file/PiezoReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "fixtures/Bytes.h"
#include "fixtures/PiezoFixtures.h"
#include "sleep/TestFolder.h"

namespace {

// Values run from -100 to 99 and repeat every 200 samples (i = 250 gives -50), so they fit a
// signed byte and one-byte formats can be compared sample by sample.
std::vector<int16_t> Ramp(int count) {
  std::vector<int16_t> samples(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) samples[size_t(i)] = int16_t(i % 200 - 100);
  return samples;
}

struct TLoaded {
  TPiezoHeader Header;
  TPFile File;
  int32_t Version = 0;
  TPiezoLoadResult Result;
};

// A fresh reader is used on each call, so nothing from an earlier load can carry over; the file at
// path is overwritten.
TLoaded WriteAndLoad(const std::string& path, const TPiezoFixture& fixture) {
  WritePiezoFile(path, fixture);
  TLoaded loaded;
  TPiezoReader reader;
  loaded.Result = reader.Load(path, loaded.Header, loaded.File, loaded.Version);
  return loaded;
}

// The expected header and file values for one fixture; headerLength is the byte count before the
// first sample.
struct TVersionCase {
  const char* name;
  TPiezoFixture fixture;
  char type;
  double scale;
  int rate, channels, format, bytesPerSample, headerLength;
  std::string subject, researcher, experiment;
};

TEST(PiezoReader, ReadsTheHeaderFieldsAndCountsOfEveryVersion) {
  // Version 100 keeps its channel count and has two-byte samples: 2500 samples make a 36 + 5000
  // byte file, 25 seconds at 100 per second and 2 epochs.
  TPiezoFixture old;
  old.Version = 100;
  old.Scale = 7;
  old.Channels = 3;
  old.Samples = Ramp(2500);  // two bytes each
  TPiezoFixture shortHeader;
  // Sample format -1 is read as one byte per sample; at 25 per second, 1234 samples give 49
  // seconds and 4 epochs of 250 samples.
  shortHeader.Version = 0x10000;
  shortHeader.Type = 'S';
  shortHeader.Scale = 0.5f;
  shortHeader.Rate = 25;
  shortHeader.SampleFormat = -1;
  shortHeader.Samples = Ramp(1234);
  TPiezoFixture full;
  // At 7 per second, 700 samples make 100 seconds and 10 epochs of 70 samples.
  full.Version = 0x10001;
  full.Type = 'F';
  full.Rate = 7;
  full.Subject = std::string(40, 'S');  // fills the field: cut at its end
  full.Researcher = "Dr \xE9t\xE9";  // Windows-1252 bytes are kept as they are
  full.Experiment = "";
  full.Samples = Ramp(700);
  full.TrailingBytes = 0;
  // Only the subject is set, so the rest comes from the fixture's defaults; 3001 samples give 30
  // seconds and 3 whole epochs, and the last sample belongs to no epoch.
  TPiezoFixture typed;
  typed.Samples = Ramp(3001);
  typed.Subject = "Rat 7";
  const std::vector<TVersionCase> cases = {
      {"version 100", old, '0', 7.0, 100, 3, 0, 2, 36, "", "", ""},
      {"version 0x10000", shortHeader, 'S', 0.5, 25, 0, -1, 1, 52, "", "", ""},
      {"version 0x10001", full, 'F', 1.0, 7, 0, 1, 1, 512, std::string(32, 'S'), "Dr \xE9t\xE9", ""},
      {"version 0x10002", typed, 'L', 1.0, 100, 0, 1, 1, 512, "Rat 7", "Lab", "Sleep"},
  };
  TTestFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case rewrites the same file name, so a case passes only on what its own load read.
    const TLoaded l = WriteAndLoad(folder.File("rec.piz"), c.fixture);
    ASSERT_TRUE(l.Result.Loaded) << l.Result.Message;
    const TPiezoHeader& h = l.Header;
    EXPECT_EQ(l.Version, c.fixture.Version);
    EXPECT_EQ(h.Type, c.type);
    EXPECT_DOUBLE_EQ(h.Scale, c.scale);
    EXPECT_EQ(h.SamplesPerSecond, c.rate);
    EXPECT_EQ(h.Channels, c.channels);
    EXPECT_EQ(h.SampleFormat, c.format);
    EXPECT_EQ(h.BytesPerSample, c.bytesPerSample);
    EXPECT_EQ((std::vector<int>{h.Second, h.Minute, h.Hour, h.Day, h.Month, h.Year}),
              (std::vector<int>{0, 30, 22, 14, 3, 2026}));
    EXPECT_EQ(h.Subject, c.subject);
    EXPECT_EQ(h.Researcher, c.researcher);
    EXPECT_EQ(h.Experiment, c.experiment);

    const int count = int(c.fixture.Samples.size());
    const TPFile& f = l.File;
    // Header length plus the samples' bytes, for example 52 + 1234 × 1 = 1286 for the short
    // header.
    EXPECT_EQ(f.FileSize, c.headerLength + int64_t(count) * c.bytesPerSample);
    EXPECT_EQ(f.SampleCount, count);
    // Seconds and epochs are whole, by integer division: 3001 samples at 100 per second give 30
    // seconds and 3 epochs.
    EXPECT_EQ(f.RecordingSeconds, count / c.rate);
    EXPECT_EQ(f.LengthSeconds, count / c.rate);
    EXPECT_EQ(f.SamplesPerEpoch, c.rate * 10);
    EXPECT_EQ(f.EpochCount, count / (c.rate * 10));
    // After the samples come 1800 seconds of padding at the file's rate (180000 samples at 100 per
    // second), and ShownLength covers it too.
    ASSERT_EQ(f.RawSamples.size(), size_t(count + c.rate * 1800));
    ASSERT_EQ(f.ShownLength(), int64_t(f.RawSamples.size()));
    EXPECT_DOUBLE_EQ(f.StartDate, 46095.0);  // 2026-03-14
    EXPECT_DOUBLE_EQ(f.StartTime, (22 * 3600 + 30 * 60) / 86400.0);
    // Only one-byte samples equal the fixture's values; two-byte ones keep just their high byte,
    // which later tests check.
    if (c.bytesPerSample == 1) {
      for (int i = 0; i < count; ++i) ASSERT_EQ(f.RawSamples[size_t(i)], c.fixture.Samples[size_t(i)]) << i;
    }
    // Right after a load, the shown signal is the raw samples as floats, padding included.
    const std::vector<float> shown = f.ShownSamples(0, f.ShownLength());
    for (size_t i = 0; i < f.RawSamples.size(); ++i) ASSERT_EQ(shown[i], float(f.RawSamples[i])) << i;
  }
}

// The full and short setters read from 12 bytes into the file, and the old setter from its start;
// each leaves the fields its version lacks as they were.
TEST(PiezoHeader, EachSetterWritesOnlyTheFieldsOfItsVersion) {
  TPiezoFixture full;
  full.Version = 0x10001;
  full.Word = 0xBEEF;
  full.LongText = "long";
  full.Value = -7;
  full.ShortText = "short";
  const std::vector<uint8_t> bytes = PiezoFileBytes(full);

  // Channels is preset to show that the full setter leaves it alone.
  TPiezoHeader h;
  h.Channels = 5;
  SetFullPiezoHeader(h, bytes.data() + 12);
  EXPECT_EQ(h.Channels, 5);
  EXPECT_EQ(h.Word, 0xBEEF);
  EXPECT_EQ(h.LongText, "long");
  EXPECT_EQ(h.Value, -7);
  EXPECT_EQ(h.ShortText, "short");
  EXPECT_DOUBLE_EQ(h.Scale, 1.0);
  // The same bytes read with an integer scale: float 1.0 is 0x3F800000.
  SetFullPiezoHeaderIntScale(h, bytes.data() + 12);
  EXPECT_DOUBLE_EQ(h.Scale, double(0x3F800000));

  TPiezoHeader s;
  s.Subject = "earlier";
  // The short setter reads the type and the date but keeps the earlier Subject.
  SetShortPiezoHeader(s, bytes.data() + 12);
  EXPECT_EQ(s.Subject, "earlier");
  EXPECT_EQ(s.Type, 'L');
  EXPECT_EQ(s.Year, 2026);

  TPiezoFixture old;
  old.Version = 100;
  old.Scale = -3;
  TPiezoHeader o;
  // The old setter must leave this preset value untouched.
  o.SampleFormat = 9;
  SetOldPiezoHeader(o, PiezoFileBytes(old).data());
  EXPECT_EQ(o.Type, '0');
  EXPECT_DOUBLE_EQ(o.Scale, -3.0);
  EXPECT_EQ(o.SamplesPerSecond, 100);
  EXPECT_EQ(o.SampleFormat, 9);
  // Header lengths by version; the unknown version 0x10003 gives 0.
  EXPECT_EQ(PiezoHeaderLength(100), 36);
  EXPECT_EQ(PiezoHeaderLength(0x10000), 52);
  EXPECT_EQ(PiezoHeaderLength(0x10002), 512);
  EXPECT_EQ(PiezoHeaderLength(0x10003), 0);
}

// The signed high byte rounds toward minus infinity: -257 (0xFEFF) gives -2, -256 gives -1, and
// 0x00FF gives 0.
TEST(PiezoReader, ReducesTwoByteSamplesToTheirSignedHighByte) {
  TPiezoFixture fixture;
  fixture.Version = 0x10002;
  fixture.SampleFormat = -2;
  fixture.Samples = {0x7FFF, 0x0100, 0x00FF, -1, -256, -257, int16_t(-32768), 0x1234};
  fixture.TrailingBytes = 1;  // half a sample: belongs to no sample
  TTestFolder folder;
  const TLoaded l = WriteAndLoad(folder.File("two.piz"), fixture);
  ASSERT_TRUE(l.Result.Loaded) << l.Result.Message;
  // Only eight samples are counted, because the single trailing byte is not a sample.
  EXPECT_EQ(l.File.SampleCount, 8);
  const std::vector<int8_t> expected = {127, 1, 0, -1, -1, -2, -128, 0x12};
  EXPECT_EQ(std::vector<int8_t>(l.File.RawSamples.begin(), l.File.RawSamples.begin() + 8), expected);
}

TEST(PiezoReader, TwoByteSamplesAreDecodedAcrossReadChunks) {
  // The reader decodes two-byte samples a chunk at a time: counts around and
  // well past a chunk's 32768 samples each come out whole and in order.
  TTestFolder folder;
  // One under a chunk, exactly one, one over, and 100003 = 3 × 32768 + 1699, so a partial last
  // chunk is decoded too.
  for (int count : {32767, 32768, 32769, 100003}) {
    SCOPED_TRACE(count);
    TPiezoFixture fixture;
    fixture.SampleFormat = 2;
    for (int i = 0; i < count; ++i) fixture.Samples.push_back(int16_t(i * 2654435761u >> 16));
    const TLoaded l = WriteAndLoad(folder.File("long.piz"), fixture);
    ASSERT_TRUE(l.Result.Loaded) << l.Result.Message;
    ASSERT_EQ(l.File.SampleCount, count);
    for (int i = 0; i < count; ++i)
      ASSERT_EQ(l.File.RawSamples[size_t(i)], int8_t(fixture.Samples[size_t(i)] >> 8)) << i;
    // The first padding sample must still be zero after decoding.
    EXPECT_EQ(l.File.RawSamples[size_t(count)], 0);  // the padding
  }
}

// 8640000 one-byte samples at 100 per second: 512 + 8640000 bytes, 86400 seconds and 8640 epochs
// of 1000 samples.
TEST(PiezoReader, ADayAtOneHundredSamplesPerSecondHasItsWholeEpochs) {
  TPiezoFixture fixture;
  fixture.Samples.assign(8640000, 3);
  TTestFolder folder;
  const TLoaded l = WriteAndLoad(folder.File("day.piz"), fixture);
  ASSERT_TRUE(l.Result.Loaded);
  EXPECT_EQ(l.File.FileSize, 8640512);
  EXPECT_EQ(l.File.SampleCount, 8640000);
  EXPECT_EQ(l.File.RecordingSeconds, 86400);
  EXPECT_EQ(l.File.EpochCount, 8640);
}

// The first file is far larger (3000 samples plus 180000 of padding), with sample high bytes of
// 80, so anything left over from it would show in the second load's 25 + 1800 samples.
TEST(PiezoReader, ANewRecordingStartsWithZeroPaddingAndAFreshHeader) {
  TTestFolder folder;
  TPiezoFixture old;
  old.Version = 100;
  old.Channels = 4;
  old.Samples.assign(3000, 0x5000);  // high byte 0x50 = 80
  WritePiezoFile(folder.File("old.piz"), old);
  TPiezoFixture small;
  small.Rate = 1;
  small.Samples.assign(25, -5);
  WritePiezoFile(folder.File("small.piz"), small);

  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  ASSERT_TRUE(reader.Load(folder.File("old.piz"), header, file, version).Loaded);
  EXPECT_EQ(header.Channels, 4);
  ASSERT_TRUE(reader.Load(folder.File("small.piz"), header, file, version).Loaded);
  // Channels falls back to 0, so the header is rebuilt rather than merged.
  EXPECT_EQ(header.Channels, 0);
  // 25 samples at 1 per second give 2 whole epochs.
  EXPECT_EQ(file.EpochCount, 2);
  ASSERT_EQ(file.RawSamples.size(), 25u + 1800u);
  const std::vector<float> shown = file.ShownSamples(0, file.ShownLength());
  for (size_t i = 0; i < file.RawSamples.size(); ++i) {
    ASSERT_EQ(file.RawSamples[i], i < 25 ? -5 : 0) << i;
    ASSERT_EQ(shown[i], i < 25 ? -5.0f : 0.0f) << i;
  }
}

// At 2 per second, a file with no samples still shows 2 × 1800 = 3600 padding zeros.
TEST(PiezoReader, AHeaderWithoutSamplesIsAnEmptyRecording) {
  TPiezoFixture fixture;
  fixture.Rate = 2;
  TTestFolder folder;
  const TLoaded l = WriteAndLoad(folder.File("empty.piz"), fixture);
  ASSERT_TRUE(l.Result.Loaded) << l.Result.Message;
  EXPECT_EQ(l.File.SampleCount, 0);
  EXPECT_EQ(l.File.EpochCount, 0);
  EXPECT_EQ(l.File.LengthSeconds, 0);
  EXPECT_EQ(l.File.ShownSamples(0, l.File.ShownLength()), std::vector<float>(3600, 0.0f));
}

struct TRefusedCase {
  const char* name;
  std::vector<uint8_t> bytes;
  std::string message;
};

std::vector<uint8_t> Bytes(TPiezoFixture fixture) { return PiezoFileBytes(fixture); }

// Starts from 50 ramp samples and then applies change; the captureless lambdas in the cases
// convert to this function pointer.
TPiezoFixture With(void (*change)(TPiezoFixture&)) {
  TPiezoFixture fixture;
  fixture.Samples = Ramp(50);
  change(fixture);
  return fixture;
}

// A good file is loaded and shown converted. Then each broken file, a missing file, a folder and
// an oversized file are loaded into the same header, file and version, which must all keep the
// good recording and its shown choice.
TEST(PiezoReader, RefusesBrokenFilesAndKeepsTheLoadedRecording) {
  std::vector<uint8_t> cutHeader = Bytes(With([](TPiezoFixture&) {}));
  // 300 bytes is short of the 512-byte header of the default version.
  cutHeader.resize(300);
  const std::vector<TRefusedCase> cases = {
      {"empty", {}, "The piezo file is too short to hold its header."},
      {"part of the lead block", {1, 2, 3, 4, 5, 6, 7, 8}, "The piezo file is too short to hold its header."},
      {"unknown version", Bytes(With([](TPiezoFixture& f) { f.Version = 0x10003; })),
       "Unknown piezo file version 65539."},
      {"header cut short", cutHeader, "The piezo file is too short to hold its header."},
      {"sample format 0", Bytes(With([](TPiezoFixture& f) { f.SampleFormat = 0; })),
       "Unsupported piezo sample format 0."},
      {"sample format 4", Bytes(With([](TPiezoFixture& f) { f.SampleFormat = 4; })),
       "Unsupported piezo sample format 4."},
      {"most negative sample format", Bytes(With([](TPiezoFixture& f) { f.SampleFormat = INT32_MIN; })),
       "Unsupported piezo sample format -2147483648."},
      {"rate 0", Bytes(With([](TPiezoFixture& f) { f.Rate = 0; })),
       "Piezo sampling rate 0 is out of range (1 to 10000 samples per second)."},
      {"negative rate", Bytes(With([](TPiezoFixture& f) { f.Rate = -100; })),
       "Piezo sampling rate -100 is out of range (1 to 10000 samples per second)."},
      {"rate above 10000", Bytes(With([](TPiezoFixture& f) { f.Rate = 10001; })),
       "Piezo sampling rate 10001 is out of range (1 to 10000 samples per second)."},
  };
  TTestFolder folder;
  TPiezoFixture good;
  // 4321 samples at 100 per second give 4 epochs, checked after every refusal.
  good.Samples = Ramp(4321);
  good.Subject = "kept";
  WritePiezoFile(folder.File("good.piz"), good);
  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  ASSERT_TRUE(reader.Load(folder.File("good.piz"), header, file, version).Loaded);
  const std::vector<int8_t> samples = file.RawSamples;
  file.ConvertSamples();  // the viewer's choice stays too

  auto expectUnchanged = [&] {
    EXPECT_EQ(file.Shown, TShownSignal::Converted);
    EXPECT_EQ(file.PaddingShown, TShownSignal::Converted);
    EXPECT_EQ(version, 0x10002);
    EXPECT_EQ(header.Subject, "kept");
    EXPECT_EQ(header.SamplesPerSecond, 100);
    EXPECT_EQ(file.SampleCount, 4321);
    EXPECT_EQ(file.EpochCount, 4);
    EXPECT_EQ(file.RawSamples, samples);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(folder.File("bad.piz"), c.bytes);
    const TPiezoLoadResult result = reader.Load(folder.File("bad.piz"), header, file, version);
    EXPECT_FALSE(result.Loaded);
    EXPECT_EQ(result.Message, c.message);
    expectUnchanged();
  }
  // A directory with a .piz name fails to open, just like a missing file.
  std::filesystem::create_directories(folder.File("folder.piz"));
  for (const char* name : {"none.piz", "folder.piz"}) {
    const TPiezoLoadResult missing = reader.Load(folder.File(name), header, file, version);
    EXPECT_FALSE(missing.Loaded);
    EXPECT_EQ(missing.Message, "Cannot open piezo file.");
    expectUnchanged();
  }

  // A file whose size does not fit 32 bits (sparse: no disk is used) is
  // measured in 64 bits and refused before anything is allocated.
  WritePiezoFile(folder.File("huge.piz"), With([](TPiezoFixture& f) { f.Rate = 1; }));
  // 5000000000 is above 2^32 = 4294967296.
  std::filesystem::resize_file(folder.File("huge.piz"), 5'000'000'000ull);
  const TPiezoLoadResult huge = reader.Load(folder.File("huge.piz"), header, file, version);
  EXPECT_FALSE(huge.Loaded);
  EXPECT_EQ(huge.Message, "The piezo file is too large to load.");
  expectUnchanged();
}

}  // namespace

// The earlier file's shown choice is set before the second load; either way, the second load must
// show its own raw samples followed by 2 × 1800 padding zeros.
TEST(PiezoReader, ANewRecordingShowsItsSamplesWhateverTheOneBeforeShowed) {
  TTestFolder folder;
  TPiezoFixture first, second;
  first.Rate = second.Rate = 2;
  first.Samples = Ramp(300);
  second.Samples = {9, -9, 4, 4, 100, -100};
  WritePiezoFile(folder.File("first.piz"), first);
  WritePiezoFile(folder.File("second.piz"), second);
  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  for (TShownSignal before : {TShownSignal::Activity, TShownSignal::Converted}) {
    ASSERT_TRUE(reader.Load(folder.File("first.piz"), header, file, version).Loaded);
    file.Shown = file.PaddingShown = before;
    ASSERT_TRUE(reader.Load(folder.File("second.piz"), header, file, version).Loaded);
    const std::vector<float> shown = file.ShownSamples(0, file.ShownLength());
    ASSERT_EQ(shown.size(), 6u + 2u * 1800u);
    EXPECT_EQ(std::vector<float>(shown.begin(), shown.begin() + 6), (std::vector<float>{9, -9, 4, 4, 100, -100}));
    EXPECT_TRUE(std::all_of(shown.begin() + 6, shown.end(), [](float v) { return v == 0.0f; }));
  }
}

namespace {

// A minute at 10 samples per second whose header gives its length.
TPiezoFixture MinuteWithLength(int32_t version) {
  // Value is the length in seconds that the header gives; 600 samples at 10 per second make
  // exactly 60.
  TPiezoFixture f;
  f.Version = version;
  f.Rate = 10;
  f.Samples = Ramp(600);
  f.Value = 60;
  return f;
}

}  // namespace

// A file cut before the length its header gives loads as the shorter
// recording it holds, and says once how much of it is there; a whole file,
// and one whose header gives no length, load without a word.
TEST(PiezoReader, AFileCutShortOfItsHeadersLengthSaysHowMuchIsThere) {
  TTestFolder folder;
  // Keeps the header's 60 seconds but only the first samples, so the file ends early.
  const auto cut = [](int32_t version, size_t samples) {
    TPiezoFixture f = MinuteWithLength(version);
    f.Samples.resize(samples);
    return f;
  };
  const struct {
    const char* what;
    TPiezoFixture fixture;
    const char* notice;
  } cases[] = {
      {"whole", MinuteWithLength(0x10002), ""},
      {"whole, version 0x10001", MinuteWithLength(0x10001), ""},
      {"longer than its header gives", [] {
         // The header gives 30 seconds but 60 are there: a file longer than its header says gives
         // no notice.
         TPiezoFixture f = MinuteWithLength(0x10002);
         f.Value = 30;
         return f;
       }(), ""},
      {"no length given", [&] {
         // Zero and negative lengths give no notice, even for a short file.
         TPiezoFixture f = cut(0x10002, 250);
         f.Value = 0;
         return f;
       }(), ""},
      {"a negative length", [&] {
         TPiezoFixture f = cut(0x10002, 250);
         f.Value = -60;
         return f;
       }(), ""},
      {"cut at 25 s", cut(0x10002, 250), "rec.piz: the file ends after 25 of the 60 seconds its header gives."},
      {"cut at 25 s, version 0x10001", cut(0x10001, 250),
       "rec.piz: the file ends after 25 of the 60 seconds its header gives."},
      {"cut in the last second", cut(0x10002, 599), "rec.piz: the file ends after 59 of the 60 seconds its header gives."},
      {"cut to nothing", cut(0x10002, 0), "rec.piz: the file ends after 0 of the 60 seconds its header gives."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const TLoaded loaded = WriteAndLoad(folder.File("rec.piz"), c.fixture);
    ASSERT_TRUE(loaded.Result.Loaded) << loaded.Result.Message;
    // The notice names the file; 599 samples give 59 seconds by integer division.
    EXPECT_EQ(loaded.Result.Notice, c.notice);
    // What is there loads as ever: the samples the file holds.
    EXPECT_EQ(loaded.File.SampleCount, int(c.fixture.Samples.size()));
    // RecordingSeconds comes from the samples held, not from the header's length: 250 samples give
    // 25.
    EXPECT_EQ(loaded.File.RecordingSeconds, int(c.fixture.Samples.size()) / 10);
  }
}
