#include "common/RecordingKind.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/EventFiles.h"
#include "fixtures/IraWriter.h"
#include "fixtures/PiezoFixtures.h"

namespace {

// The kind read from exactly the first count bytes, in a buffer of that size,
// so that a read past them is caught.
std::string KindOfPrefix(const std::vector<uint8_t>& bytes, size_t count) {
  const std::vector<uint8_t> prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(count));
  return RecordingKindOf(prefix.data(), prefix.size());
}

}  // namespace

// Each kind is told from the bytes its header needs and from no fewer.
TEST(RecordingKind, NamesAKindOnlyFromTheWholeOfWhatItLooksAt) {
  TEventFileFixture rotor;
  rotor.Type = 'R';
  TPiezoFixture old, full;
  old.Version = 100;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    size_t needed;
    const char* kind;
  } cases[] = {
      {"rotor rod", EventFileBytes(rotor), 16, "a rotor rod file"},
      {"piezo 100", PiezoFileBytes(old), 36, "a piezo file"},
      {"piezo 0x10002", PiezoFileBytes(full), 52, "a piezo file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t count = 0; count < c.needed; ++count) EXPECT_EQ(KindOfPrefix(c.bytes, count), "") << count;
    for (size_t count = c.needed; count <= 600 && count <= c.bytes.size(); ++count)
      EXPECT_EQ(KindOfPrefix(c.bytes, count), c.kind) << count;
  }
}

// Beam recordings of every header version are no other kind, whatever their
// protocol code.
TEST(RecordingKind, ABeamRecordingIsNoOtherKind) {
  for (uint32_t version : {0u, 0x10000u, 0x10001u, 0x10002u, 0x10004u}) {
    for (const char* protocol : {"LOCO", "SOCI", "SLEP", "TONE", "LIGH", "STPH"}) {
      TIraFixture f;
      f.Version = version;
      if (version == 0) f.YBeams = 0;
      f.Protocol = protocol;
      f.Run(8, kNoBeam, kNoBeam, kNoBeam);
      const std::vector<uint8_t> bytes = f.Bytes();
      EXPECT_EQ(RecordingKindOf(bytes.data(), bytes.size()), "") << version << " " << protocol;
    }
  }
}
