// The event recordings in samples/ open as a new user opens them and hold
// what the README says of them.
#include "events/model/FootDrops.h"
#include "events/model/Lick.h"
#include "events/model/StimulationFile.h"
#include "events/rotor/RotorFile.h"
#include "events/rotor/RotorTrials.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

namespace {

// Loads the three bundled recordings through LoadStimulationFile and LoadRotorFile and runs each
// detector with block settings that span the whole recording. The checks use loose bounds and
// trends, not exact counts. The folder comes from the MUROVAN_SAMPLES_DIR macro.
const std::filesystem::path kSamples = MUROVAN_SAMPLES_DIR;

TEST(EventSamples, TheWaterLickSessionHasBoutsOfSixToEightLicksPerSecond) {
  TLick lick;
  TStimulationFile file;
  ASSERT_TRUE(LoadStimulationFile((kSamples / "water-lick.stm").string(), TEventFileType::Stimulation, lick, file).Read());
  EXPECT_EQ(file.RecordingSeconds, 1200);
  EXPECT_EQ(file.Header.Hour, 14);
  // Blocks are set before DetectLicks: ten of 120 s cover the 1200 s recording.
  lick.BlockLength = 120;
  lick.BlockCount = 10;
  lick.DetectLicks();
  EXPECT_GT(lick.LickCount, 500);
  EXPECT_GT(lick.BoutCount, 20);
  EXPECT_GT(lick.ShockCount, 0);
  EXPECT_LT(lick.ShockCount, lick.BoutCount / 3);
  // LicksPerBout over MeanBoutLength, which is in seconds, gives licks per second inside a bout.
  const double licksPerSecond = lick.LicksPerBout / lick.MeanBoutLength;
  EXPECT_GT(licksPerSecond, 5.5);
  EXPECT_LT(licksPerSecond, 8.5);
  EXPECT_GT(lick.Blocks[0].Licks, lick.Blocks[6].Licks);  // it drinks its fill
}

TEST(EventSamples, TheFootFaultSessionSlipsEveryTenSecondsOrSo) {
  TFootDrops drops;
  TStimulationFile file;
  ASSERT_TRUE(
      LoadStimulationFile((kSamples / "foot-fault.evt").string(), TEventFileType::FootFault, drops, file).Read());
  EXPECT_EQ(file.RecordingSeconds, 600);
  // INT_MAX lets the walk reach every record; one 600 s block spans the recording.
  drops.AnalysisEnd = INT_MAX;
  drops.BlockLength = 600;
  drops.BlockCount = 1;
  drops.DetectFootDrops();
  EXPECT_GT(drops.DropCount, 30);
  EXPECT_LT(drops.DropCount, 90);
  EXPECT_GT(drops.RecordCount, 2 * drops.DropCount);  // slips often touch the bars twice
  EXPECT_GT(drops.Blocks[0].Shocks, drops.DropCount / 5);
}

TEST(EventSamples, TheRotarodMiceStayLongerAsTheyLearn) {
  TRotorDaq daq;
  TRotorFile file;
  ASSERT_TRUE(LoadRotorFile((kSamples / "rotarod.rot").string(), daq, file).Read());
  // Mask 7 sets the low three bits, one per lane, which ExtractRotorTrials counts into LanesUsed.
  EXPECT_EQ(daq.LaneMask, 7);
  ExtractRotorTrials(daq);
  EXPECT_EQ(daq.LanesUsed, 3);
  for (const TLane& lane : daq.Lanes) {
    ASSERT_EQ(lane.RunCount, 6);
    EXPECT_GT(lane.Runs[5].TimeOnRod, lane.Runs[0].TimeOnRod);
    for (const TRun& run : lane.Runs) EXPECT_LT(run.TimeOnRod, 300.0f);
  }
  EXPECT_LT(daq.Lanes[1].MeanTime, daq.Lanes[2].MeanTime);  // the clumsy one
}

}  // namespace
