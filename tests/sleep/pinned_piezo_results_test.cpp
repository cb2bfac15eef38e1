// A day of realistic piezo signal loaded, scored and summarised as the sleep
// score window does, and drawn as the raw-data viewer does, with every result
// pinned by a 64-bit FNV-1a hash of its bytes. The constants were recorded from
// the code before its memory layout changed: any change of a single bit in any
// result fails here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fixtures/SyntheticSessions.h"
#include "sleep/TestFolder.h"
#include "sleep/file/PiezoFileInfo.h"
#include "sleep/file/PiezoReader.h"
#include "sleep/scoring/AnalysisRange.h"
#include "sleep/scoring/AutoScore.h"
#include "sleep/scoring/SleepSummary.h"
#include "sleep/viewer/ExpandedTrace.h"
#include "sleep/viewer/PageEnvelope.h"

namespace {

class TFnv1a {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 0x100000001B3ull;
  }
  template <typename T>
  void Value(const T& value) {
    Bytes(&value, sizeof value);
  }
  template <typename... T>
  void Fields(const T&... values) {
    (Value(values), ...);
  }
  template <typename T>
  void Values(const std::vector<T>& values) {
    Value(values.size());
    if (!values.empty()) Bytes(values.data(), values.size() * sizeof(T));
  }
  void Text(const std::string& text) {
    Value(text.size());
    Bytes(text.data(), text.size());
  }
  uint64_t Hash() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// The signal the viewer and scoring see, over the whole length (padding too).
std::vector<float> Shown(const TPFile& file) { return file.ShownSamples(0, file.ShownLength()); }

void ShowRaw(TPFile& file) { file.CopySamples(); }
void ShowConverted(TPFile& file) { file.ConvertSamples(); }

uint64_t HashOf(const std::vector<float>& values) {
  TFnv1a h;
  h.Values(values);
  return h.Hash();
}

uint64_t SegsHash(const std::vector<TSeg>& segs) {
  TFnv1a h;
  h.Value(segs.size());
  for (const TSeg& s : segs)
    for (double v : {s.Max, s.Min, s.Mean, s.SD, s.MeanOfSubMax, s.MinOfMeans, s.MaxOfMeans, s.FirstM, s.SecondM,
                     s.FirstMax, s.SecondMax})
      h.Value(v);
  return h.Hash();
}

uint64_t WorkBuffersHash(const TScores& scores) {
  TFnv1a h;
  h.Value(scores.SleepMean);
  h.Values(scores.EpochBuffer);
  h.Values(scores.SubMeans);
  h.Values(scores.SubMaxima);
  h.Values(scores.SubMinima);
  h.Bytes(scores.Params.Bytes.data(), scores.Params.Bytes.size());
  return h.Hash();
}

uint64_t SummaryHash(TScores& scores, int blockMinutes, TSummaryUnit unit) {
  const TSleepSummary summary = BuildSleepSummary(scores, blockMinutes, unit);
  TFnv1a h;
  h.Value(summary.BlockCount);
  h.Text(summary.Table.Text());
  for (const auto* points : {&summary.Wake, &summary.Sleep})
    for (const TSummaryPoint& p : *points) h.Fields(p.X, p.Y);
  h.Fields(summary.XMinimum, summary.XMaximum, summary.YMaximum);
  h.Text(summary.WakeTitle);
  h.Text(summary.SleepTitle);
  h.Values(scores.BlockWake);
  h.Values(scores.BlockSleep);
  h.Values(scores.BlockScored);
  h.Value(scores.BlockSeconds);
  return h.Hash();
}

// The viewer's pictures of the signal shown: the envelope of the first, a
// middle and the last page, and the expanded trace around epochs at the start,
// inside and at the end (one past the last: scoring finished).
uint64_t PicturesHash(const TPFile& file, int samplesPerEpoch) {
  TFnv1a h;
  const int n = file.EpochCount;
  for (int page : {0, 36, LastPage(n), LastPage(n) + 1}) {
    const TPageEnvelope envelope = PageEnvelope(file, samplesPerEpoch, n, page);
    h.Values(envelope.Max);
    h.Values(envelope.Min);
  }
  for (int epoch : {0, 1, 4321, n - 1, n}) {
    for (const TTraceColumn& c : ExpandedTrace(file, samplesPerEpoch, n, epoch, 1200))
      h.Fields(c.X, c.First, c.Last, c.Min, c.Max);
  }
  return h.Hash();
}

TEST(PinnedPiezoResults, ADayLoadsScoresSummarisesAndDrawsBitForBit) {
  TTestFolder folder;
  TSession session = MakeSession({TSessionKind::HomeCage, 86400, 5, false, true});
  // A partial epoch at the end: samples that belong to no epoch.
  for (int i = 0; i < 777; ++i) session.Piezo.Samples.push_back(int16_t(i % 23 - 11));
  const std::string path = folder.File("day.piz");
  WritePiezoFile(path, session.Piezo);
  session = {};

  TPiezoReader reader;
  TPiezoHeader header;
  TPFile file;
  int32_t version = 0;
  ASSERT_TRUE(reader.Load(path, header, file, version).Loaded);
  ASSERT_EQ(file.SampleCount, 8640777);
  ASSERT_EQ(file.EpochCount, 8640);
  const int samplesPerEpoch = header.SamplesPerSecond * file.EpochSeconds;

  TFnv1a raw;
  raw.Values(file.RawSamples);
  EXPECT_EQ(raw.Hash(), 0x1C761AEDAE00A491ull) << std::hex << raw.Hash();
  EXPECT_EQ(HashOf(Shown(file)), 0xC84BD88C1BF86F4Bull) << std::hex << HashOf(Shown(file));
  EXPECT_EQ(PicturesHash(file, samplesPerEpoch), 0xAD2505897F712D07ull) << std::hex << PicturesHash(file, samplesPerEpoch);

  // The window's load sequence: the analysis length is the recording's, the
  // range is set, then the scores are read (there is no score file) and scored.
  TScores scores;
  ASSERT_TRUE(SetAnalysisRange(scores, file.RecordingSeconds, header, {}, SplitLength(file.LengthSeconds)));
  ScoreLoadedRecording(scores, file, header.SamplesPerSecond, folder.File("none.psf"));

  EXPECT_EQ(HashOf(Shown(file)), 0x2024BD176F3BAAACull) << std::hex << HashOf(Shown(file));
  EXPECT_EQ(SegsHash(scores.Segs), 0x9D63C44FD82E6FB2ull) << std::hex << SegsHash(scores.Segs);
  EXPECT_EQ(WorkBuffersHash(scores), 0x452E48E4D0EB529Dull) << std::hex << WorkBuffersHash(scores);
  TFnv1a states;
  states.Values(scores.States);
  EXPECT_EQ(states.Hash(), 0xC3A497884FBB6ABBull) << std::hex << states.Hash();
  EXPECT_EQ(PicturesHash(file, samplesPerEpoch), 0x5D3AFEE0626041CAull) << std::hex << PicturesHash(file, samplesPerEpoch);

  ASSERT_EQ(BuildSleepSummary(scores, 60, TSummaryUnit::Percent).BlockCount, 24);
  EXPECT_EQ(SummaryHash(scores, 60, TSummaryUnit::Percent), 0x6326AC62815870AFull)
      << std::hex << SummaryHash(scores, 60, TSummaryUnit::Percent);
  EXPECT_EQ(SummaryHash(scores, 60, TSummaryUnit::Minutes), 0xD1451E1782B11851ull)
      << std::hex << SummaryHash(scores, 60, TSummaryUnit::Minutes);
  EXPECT_EQ(SummaryHash(scores, 30, TSummaryUnit::Percent), 0x8385CE53EEB9D941ull)
      << std::hex << SummaryHash(scores, 30, TSummaryUnit::Percent);

  // The viewer's two buttons, then scoring again over the converted signal.
  ShowConverted(file);
  EXPECT_EQ(HashOf(Shown(file)), 0x990D91393648C2B1ull) << std::hex << HashOf(Shown(file));
  EXPECT_EQ(PicturesHash(file, samplesPerEpoch), 0x26893754B568BC8Aull) << std::hex << PicturesHash(file, samplesPerEpoch);
  AutoScore(scores, file, header.SamplesPerSecond);
  EXPECT_EQ(HashOf(Shown(file)), 0x96B636D595EEECCCull) << std::hex << HashOf(Shown(file));
  ShowRaw(file);
  EXPECT_EQ(HashOf(Shown(file)), 0xC84BD88C1BF86F4Bull) << std::hex << HashOf(Shown(file));
}

}  // namespace
