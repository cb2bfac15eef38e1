// Writes the seed corpora of the fuzz targets with the test fixtures' writers:
// FOLDER/ira, FOLDER/piz, FOLDER/psf, FOLDER/event and FOLDER/tail, a few small files
// each, covering every header version and event file type.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/Bytes.h"
#include "fixtures/EventFiles.h"
#include "fixtures/IraWriter.h"
#include "fixtures/PiezoFixtures.h"

namespace {

namespace fs = std::filesystem;

void WriteIraSeeds(const fs::path& folder) {
  const uint32_t versions[] = {0x0, 0x10000, 0x10001, 0x10002, 0x10004};
  for (uint32_t version : versions) {
    TIraFixture f;
    f.Version = version;
    if (version < 0x10000) f.YBeams = 0;  // the old header's version word is made of these bytes
    f.Subject = "M1";
    f.Experiment = "Seed";
    f.Flags = version == 0x10004 ? 2 : 0;
    f.Records = SimulatedAnimal(200, version + 1);
    f.Write((folder / ("v" + std::to_string(version) + ".ira")).string());
  }
  for (const char* protocol : {"LIGH", "SOCI", "TONE"}) {
    TIraFixture f;
    f.Protocol = protocol;
    f.Records = SimulatedAnimal(120, 3);
    f.Write((folder / (std::string(protocol) + ".ira")).string());
  }
  // Longer than one 64 KiB chunk of records, so the reader's chunk loop turns.
  TIraFixture longer;
  longer.Records = SimulatedAnimal(20000, 11);
  longer.Write((folder / "chunks.ira").string());
}

void WritePizSeeds(const fs::path& folder) {
  struct TSeed {
    const char* name;
    int32_t version, rate, format;
  } const seeds[] = {{"old", 100, 100, 2},       {"short", 0x10000, 10, 1}, {"full", 0x10001, 10, 1},
                     {"typed", 0x10002, 10, 1}, {"wide", 0x10002, 5, -2}};
  for (const TSeed& s : seeds) {
    TPiezoFixture f;
    f.Version = s.version;
    f.Rate = s.rate;
    f.SampleFormat = s.format;
    const int count = s.version == 100 ? 1100 : 400;
    for (int i = 0; i < count; ++i) f.Samples.push_back(int16_t((i * 37) % 61 - 30));
    WritePiezoFile((folder / (std::string(s.name) + ".piz")).string(), f);
  }
}

// Each seed starts with the two bytes that give the target's state count.
void WritePsfSeeds(const fs::path& folder) {
  const int counts[] = {0, 40, 200};
  for (int count : counts) {
    std::vector<uint8_t> bytes = {uint8_t(count), uint8_t(count >> 8)};
    std::vector<int8_t> states;
    for (int i = 0; i < count + 3; ++i) states.push_back(int8_t(1 + i % 2));
    const std::vector<uint8_t> file = ScoreFileBytes(ScoreParamsBytes(count, 5), states);
    bytes.insert(bytes.end(), file.begin(), file.end());
    WriteFileBytes((folder / ("states" + std::to_string(count) + ".psf")).string(), bytes);
  }
  WriteFileBytes((folder / "short.psf").string(), {4, 0, 1, 2, 3});
}

void WriteEventSeeds(const fs::path& folder) {
  for (char type : {'S', 'F', 'R'}) {
    TEventFileFixture f;
    f.Type = type;
    f.LaneMask = type == 'R' ? 7 : 0;
    for (int i = 0; i < 30; ++i) {
      const int32_t t = 900 + i * 170 + (i / 6) * 800;
      f.Records.push_back(i % 2 ? Offset(t) : (i % 5 == 0 ? ShockOnset(t, uint8_t(0x13)) : Onset(t)));
    }
    f.RecordingSeconds = type == 'F' ? 12 : 0;
    WriteEventFile((folder / (std::string(1, type) + ".stm")).string(), f);
  }
  TEventFileFixture empty;
  WriteEventFile((folder / "empty.stm").string(), empty);
}

void WriteTailSeeds(const fs::path& folder) {
  TEventFileFixture f;
  f.Type = 'T';
  f.SamplesPerSecond = 100;
  f.BytesPerSample = 2;
  // Seven minutes: past the analysis from 120 s and the minutes 3-6.
  for (int i = 0; i < 42000; ++i) f.Samples.push_back(int16_t((i / 250) % 2 ? 40 : 3000 + 37 * (i % 11)));
  WriteEventFile((folder / "signal.sgg").string(), f);
  f.Samples.resize(7);
  f.Scale = 0.25f;
  WriteEventFile((folder / "short.sgg").string(), f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  for (const char* kind : {"ira", "piz", "psf", "event", "tail"}) fs::create_directories(root / kind);
  WriteIraSeeds(root / "ira");
  WritePizSeeds(root / "piz");
  WritePsfSeeds(root / "psf");
  WriteEventSeeds(root / "event");
  WriteTailSeeds(root / "tail");
  return 0;
}
