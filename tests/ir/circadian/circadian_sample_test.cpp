// samples/circadian.ira shows what the README promises: three and a half
// days from 09:00 whose activity starts at lights-off (ZT 12) on the first
// day and about half an hour earlier each day after it, as the lights stay
// off.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "fixtures/IrAnalysis.h"
#include "ir/circadian/CircadianBinning.h"
#include "ir/file/IRLoader.h"
#include "ir/model/CageGeometry.h"

namespace {

const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

// Hours after the light onset at which day d's activity starts: the first bin
// from ZT 6 on that begins an hour in which the animal moved in most bins.
double OnsetHour(const TCircadianData& data, int32_t day) {
  const int32_t bpd = data.BinsPerDay, hour = bpd / 24;
  for (int32_t b = bpd / 4; b + hour < bpd; ++b) {
    int busy = 0;
    for (int32_t k = 0; k < hour; ++k)
      busy += data.Segments[size_t(day * bpd + b + k)].ActivityCount > data.SamplesPerBin / 10 ? 1 : 0;
    if (busy >= hour * 3 / 4 && data.Segments[size_t(day * bpd + b)].ActivityCount > data.SamplesPerBin / 10)
      return double(b) * 24 / bpd;
  }
  return -1;
}

}  // namespace

TEST(CircadianSample, OnsetsFollowTheLightsThenRunFree) {
  TSubjectData s;
  const auto r = OpenIRRecording(s, (kSamples / "circadian.ira").string(), kMouseBeamGeometry);
  ASSERT_TRUE(r.Ok()) << r.Message;
  EXPECT_EQ(s.Header.Protocol, "LOCO");
  EXPECT_EQ(s.RecordingSeconds, 84 * 3600);
  EXPECT_EQ(s.Header.Hour, 9);
  AnalyzeMouseCage(s, 4 * 3600, s.RecordingSeconds, 3, 3, false);

  TCircadianData data;
  TCircadianSource source;
  source.RecordingSeconds = s.RecordingSeconds;
  source.RecordCount = s.RecordCount;
  source.RecordRate = s.RecordRate;
  source.StartHour = 9;
  source.OnsetHour = 6;
  PrepareCircadianData(data, source);
  BinActivity(data, s);
  ASSERT_EQ(data.Days, 4);

  std::vector<double> onsets;
  for (int32_t day = 0; day < 4; ++day) onsets.push_back(OnsetHour(data, day));
  SCOPED_TRACE(::testing::PrintToString(onsets));
  EXPECT_NEAR(onsets[0], 12.0, 0.25);  // lights-off
  for (size_t d = 1; d < onsets.size(); ++d) EXPECT_NEAR(onsets[d] - onsets[d - 1], -0.5, 0.25);
}
