/*
 * Tests the viewer's pictures: page envelopes that keep each column's minimum and maximum, the
 * expanded trace of three epochs, its labels, the epoch time text and the derived Converted
 * signal. The last test ties these together by checking that pictures drawn from a file match
 * those drawn from the file's whole shown signal, for every pairing of shown and padding signal.
 */
#include "sleep/file/ShownSignal.h"
#include "sleep/viewer/EpochTime.h"
#include "sleep/viewer/ExpandedTrace.h"
#include "sleep/viewer/PageEnvelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Each sample's value equals its index, so an expected value directly names the sample a picture
// read.
std::vector<float> Ramp(int n) {
  std::vector<float> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0.0f);
  return v;
}

TEST(PageEnvelopeTest, EachColumnSpansItsTenthOfAnEpoch) {
  // 20 samples per epoch: two per column.
  const std::vector<float> samples = Ramp(400 * 20);
  // Page 1 spans 1200 columns, ten per epoch, so with 120 epochs a page it starts at epoch 120,
  // sample 2400; column 0 covers samples 2400 and 2401.
  const TPageEnvelope page1 = PageEnvelope(samples, 20, 400, 1);
  ASSERT_EQ(page1.Columns(), 1200);
  EXPECT_EQ(page1.Min[0], 2400.0f);
  EXPECT_EQ(page1.Max[0], 2401.0f);
  EXPECT_EQ(page1.Min[1199], 2400.0f + 2 * 1199);
  EXPECT_EQ(page1.Max[1199], 2401.0f + 2 * 1199);
}

TEST(PageEnvelopeTest, ThePageAfterTheLastEpochIsCutAtTheRecordingsEnd) {
  // 250 epochs leave ten epochs for page 2 (epochs 240 to 249), 100 columns; page 3 starts past
  // the last epoch and is empty.
  const std::vector<float> samples = Ramp(250 * 20 + 1800);  // padding past the end
  EXPECT_EQ(PageEnvelope(samples, 20, 250, 2).Columns(), 10 * 10);
  EXPECT_EQ(PageEnvelope(samples, 20, 250, 3).Columns(), 0);
  // Samples missing although the epoch count claims them: only what is there.
  EXPECT_EQ(PageEnvelope(Ramp(25), 20, 250, 0).Columns(), 13);
  // Zero samples per epoch yields no columns instead of dividing by zero.
  EXPECT_EQ(PageEnvelope(samples, 0, 250, 0).Columns(), 0);
}

TEST(PageEnvelopeTest, FewerThanTenSamplesPerEpochShowOneSampleEachColumn) {
  // At five samples per epoch each column spans half a sample, so neighbouring columns show the
  // same sample.
  const TPageEnvelope page = PageEnvelope(Ramp(50), 5, 10, 0);
  ASSERT_EQ(page.Columns(), 100);
  EXPECT_EQ(page.Max[3], 1.0f);  // column 3 starts at sample trunc(1.5)
  EXPECT_EQ(page.Min[3], 1.0f);
}

TEST(ExpandedTraceTest, ThreeEpochsInThirdsWithEmptyThirdsAtTheEnds) {
  // With width 12 each third holds 4 columns, one per sample here; the first value is 4 times the
  // first epoch shown.
  const std::vector<float> samples = Ramp(10 * 4);  // 10 epochs of 4 samples
  struct TCase {
    int Epoch, FirstX, Columns;
    float FirstValue;
  };
  const TCase cases[] = {
      {0, 4, 8, 0.0f},    // epochs 0 and 1, after an empty first third
      {5, 0, 12, 16.0f},  // epochs 4, 5 and 6
      {9, 0, 8, 32.0f},   // epochs 8 and 9, the last third empty
      {10, 0, 4, 36.0f},  // finished: the last epoch alone
  };
  for (const TCase& c : cases) {
    const std::vector<TTraceColumn> trace = ExpandedTrace(samples, 4, 10, c.Epoch, 12);
    ASSERT_EQ(int(trace.size()), c.Columns) << c.Epoch;
    EXPECT_EQ(trace.front().X, c.FirstX) << c.Epoch;
    EXPECT_EQ(trace.front().First, c.FirstValue) << c.Epoch;
  }
}

TEST(ExpandedTraceTest, ADayAt100HzIsThinnedToOneEntryPerPixel) {
  const std::vector<float> samples = Ramp(8640 * 1000);
  const std::vector<TTraceColumn> trace = ExpandedTrace(samples, 1000, 8640, 4000, 1200);
  ASSERT_EQ(trace.size(), 1200u);
  // Column 400 starts the current epoch: 2.5 samples per pixel.
  EXPECT_EQ(trace[400].First, 4000.0f * 1000);
  EXPECT_EQ(trace[400].Min, 4000.0f * 1000);
  EXPECT_EQ(trace[400].Max, 4000.0f * 1000 + 2);
  EXPECT_EQ(trace[400].Last, trace[400].Max);
}

TEST(ExpandedTraceTest, LabelsNumberTheEpochsWithinTheirHour) {
  // At 10 seconds an epoch an hour has 360 epochs, and labels run 1 to 360: epoch 365 is 365 - 360
  // + 1 = 6, and epoch 359 is 360.
  const TTraceLabels labels = ExpandedTraceLabels(365, 10);
  EXPECT_EQ(labels.Previous, 5);
  EXPECT_EQ(labels.Current, 6);
  EXPECT_EQ(labels.Next, 7);
  EXPECT_EQ(ExpandedTraceLabels(359, 10).Current, 360);
}

TEST(EpochTimeTest, DaysHoursMinutesSeconds) {
  // Epoch 367 at 10 seconds is 3670 s, which is 1 hour, 1 minute and 10 seconds; the unit text is
  // matched exactly as written.
  EXPECT_EQ(EpochTimeText(0, 10), "0 Day 0 Hour 0 Mim 0 Sec");
  EXPECT_EQ(EpochTimeText(367, 10), "0 Day 1 Hour 1 Mim 10 Sec");
  EXPECT_EQ(EpochTimeText(8641, 10), "1 Day 0 Hour 0 Mim 10 Sec");
  EXPECT_EQ(EpochTimeText(60479, 10), "6 Day 23 Hour 59 Mim 50 Sec");
}

TEST(ConvertedSignalTest, DifferencesFourSamplesApartFromTheFirst) {
  // Each of the first four samples is its distance from raw[0], and every later one its distance
  // from the sample four before: |-128 - 1| = 129 and |127 - (-3)| = 130.
  const std::vector<int8_t> raw = {5, 7, 1, -3, 10, 0, -128, 127};
  std::vector<float> samples(raw.size(), -1.0f);
  DeriveSignal(TShownSignal::Converted, raw.data(), 0, int64_t(raw.size()), samples.data());
  EXPECT_EQ(samples, (std::vector<float>{0, 2, 4, 8, 5, 7, 129, 130}));
  std::vector<float> part(3, -1.0f);
  // Samples 3 to 5 derived alone equal the same samples of the whole derivation, so a range starts
  // from raw values and needs no earlier output.
  DeriveSignal(TShownSignal::Converted, raw.data(), 3, 6, part.data());
  EXPECT_EQ(part, (std::vector<float>{8, 5, 7}));
}

// The viewer draws from the recording, deriving only what a picture reads; its
// pictures are those drawn from the whole signal the recording shows.
TEST(ViewerPicturesTest, PicturesOfTheRecordingEqualThoseOfItsWholeShownSignal) {
  struct TCase {
    int SamplesPerEpoch, SampleCount, Padding;
  };
  // Sample counts leave a partial epoch at the end (13 and 999 samples), and 7 samples per epoch
  // with only 3 samples gives zero epochs.
  const TCase cases[] = {{20, 20 * 250 + 13, 1800}, {5, 5 * 130, 90}, {7, 3, 10}, {1000, 1000 * 121 + 999, 3000}};
  const TShownSignal signals[] = {TShownSignal::Raw, TShownSignal::Activity, TShownSignal::Converted};
  for (const TCase& c : cases) {
    TPFile file;
    file.SampleCount = c.SampleCount;
    file.EpochCount = c.SampleCount / c.SamplesPerEpoch;
    // Samples up to SampleCount cycle through the int8 range, while the bytes past it follow their
    // own pattern, i % 3.
    for (int i = 0; i < c.SampleCount + c.Padding; ++i)
      file.RawSamples.push_back(i < c.SampleCount ? int8_t((i * 37 + i / 11 * 101) % 256 - 128) : int8_t(i % 3));
    for (TShownSignal shown : signals)
      for (TShownSignal padding : signals) {
        file.Shown = shown;
        file.PaddingShown = padding;
        const std::vector<float> whole = file.ShownSamples(0, file.ShownLength());
        ASSERT_EQ(int64_t(whole.size()), file.ShownLength());
        // A claimed epoch count beyond the samples too.
        for (int epochCount : {file.EpochCount, file.EpochCount + 300}) {
          SCOPED_TRACE(::testing::Message() << c.SamplesPerEpoch << " " << int(shown) << " " << int(padding) << " "
                                            << epochCount);
          // Pages run one past LastPage so that the empty page after the recording is compared
          // too.
          for (int page = 0; page <= LastPage(epochCount) + 1; ++page) {
            const TPageEnvelope fromFile = PageEnvelope(file, c.SamplesPerEpoch, epochCount, page);
            const TPageEnvelope fromWhole = PageEnvelope(whole, c.SamplesPerEpoch, epochCount, page);
            ASSERT_EQ(fromFile.Max, fromWhole.Max) << page;
            ASSERT_EQ(fromFile.Min, fromWhole.Min) << page;
          }
          // Epochs are stepped about forty times across the recording, always by at least 1, up to
          // epochCount + 1, past the finish.
          for (int epoch = 0; epoch <= epochCount + 1; epoch += std::max(epochCount / 40, 1))
            for (int width : {1, 300, 1200})
              ASSERT_EQ(ExpandedTrace(file, c.SamplesPerEpoch, epochCount, epoch, width),
                        ExpandedTrace(whole, c.SamplesPerEpoch, epochCount, epoch, width))
                  << epoch << " " << width;
        }
      }
  }
}

}  // namespace
