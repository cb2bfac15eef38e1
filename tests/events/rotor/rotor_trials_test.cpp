/*
 * Checks ExtractRotorTrials, BuildRunTable and LoadRotorFile on hand-built record lists. A
 * trial-start record gives every lane a start time, and a fall with lane bits in mask bits 4 to 6
 * closes that lane's run. ExtractRotorTrials fills each lane's runs, mean and SD, the record list,
 * points and lanes-used text. BuildRunTable lays runs out one trial per row.
 */
#include "events/rotor/RotorFile.h"
#include "events/rotor/RotorTrials.h"
#include "fixtures/EventFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sleep/TestFolder.h"

namespace {

using TRow = std::vector<std::string>;

// A trial starts only when mask and flag both have bits 0 and 1 set; a flag of 1 or 2, or a mask
// of 1, does not start one.
constexpr uint8_t kStartMask = 0x03, kStartFlag = 0x03;
TRotor TrialStart(int32_t ms) { return {ms, kStartMask, kStartFlag}; }
// A fall in the lanes given as bits 0-2 (lane 1-3).
TRotor Fall(int32_t ms, unsigned lanes) { return {ms, uint8_t(lanes << 4), 0}; }

TRotorDaq Daq(const std::vector<TRotor>& records, int laneMask = 7) {
  TRotorDaq daq;
  daq.Records = records;
  daq.RecordCount = int(records.size());
  daq.LaneMask = laneMask;
  return daq;
}

TRow Row(const TTextTable& table, int row) {
  TRow cells;
  for (int c = 0; c < table.ColCount(); ++c) cells.push_back(table.Cell(c, row));
  return cells;
}

TEST(RotorTrials, TwoTrialsOverTwoLanes) {
  // With lane mask 3, lane 1 runs 25.5 - 10 = 15.5 s and 61 - 60 = 1 s, lane 2 runs 30 s, and lane
  // 3 has no run. Lane 1's sample SD is sqrt(2 x 7.25^2 / 1) = 10.253.
  TRotorDaq daq = Daq({TrialStart(10000), Fall(25500, 1), Fall(40000, 2), TrialStart(60000), Fall(61000, 1)}, 3);
  const TRotorTrials trials = ExtractRotorTrials(daq);
  EXPECT_EQ(trials.LanesUsedText, "Lanes Used: n=2");
  const TLane& lane1 = daq.Lanes[0];
  ASSERT_EQ(lane1.RunCount, 2);
  EXPECT_FLOAT_EQ(lane1.Runs[0].TimeOnRod, 15.5f);
  EXPECT_FLOAT_EQ(lane1.Runs[1].TimeOnRod, 1.0f);
  EXPECT_FLOAT_EQ(lane1.Runs[1].Start, 60.0f);
  EXPECT_DOUBLE_EQ(lane1.MeanTime, 8.25);
  EXPECT_NEAR(lane1.SDTime, 10.253, 1e-3);
  EXPECT_EQ(daq.Lanes[1].RunCount, 1);
  EXPECT_DOUBLE_EQ(daq.Lanes[1].SDTime, 0);
  EXPECT_EQ(daq.Lanes[2].RunCount, 0);

  // Trials fill rows from 1, with an empty cell where a lane had no run; Mean and SD follow the
  // last trial, and runless lanes show 0.0.
  const TTextTable runs = BuildRunTable(daq, 50);
  EXPECT_EQ(Row(runs, 0), (TRow{"Trials", "Start Time", "Lane1", "Lane2", "Lane3"}));
  EXPECT_EQ(Row(runs, 1), (TRow{"1", "   10.0", "   15.5", "   30.0", ""}));
  EXPECT_EQ(Row(runs, 2), (TRow{"2", "   60.0", "    1.0", "", ""}));
  // Lane 1's mean, 8.25, is a rounding tie; its value is checked above.
  EXPECT_EQ(runs.Cell(0, 3), "Mean");
  EXPECT_EQ(runs.Cell(3, 3), "   30.0");
  EXPECT_EQ(runs.Cell(4, 3), "    0.0");
  EXPECT_EQ(Row(runs, 4), (TRow{"SD", "", "   10.3", "    0.0", "    0.0"}));

  const TTextTable& list = trials.RecordList;
  EXPECT_EQ(Row(list, 0)[8], "Start Time");
  // Each record gets a row with its mask and flag in columns 6 and 7. A trial start adds its start
  // in seconds; a fall adds the time on the rod under its lane.
  EXPECT_EQ(Row(list, 1), (TRow{"1", "10000", "1", "1", "1", "1", "3", "3", "   10.0", "", "", ""}));
  EXPECT_EQ(Row(list, 2), (TRow{"2", "25500", "0", "0", "0", "0", "16", "0", "", "   15.5", "", ""}));
  // Mean follows the five record rows; a runless lane's mean is empty here.
  EXPECT_EQ(list.Cell(0, 6), "Mean");
  EXPECT_EQ(list.Cell(10, 6), "   30.0");
  EXPECT_EQ(list.Cell(11, 6), "");
  EXPECT_EQ(Row(list, 7)[0], "SD");

  ASSERT_EQ(trials.Points[0].size(), 2u);
  // There is one point per run: X is its zero-based index, Y its time on the rod.
  EXPECT_EQ(trials.Points[0][1].X, 1);
  EXPECT_FLOAT_EQ(float(trials.Points[0][1].Y), 1.0f);
  EXPECT_TRUE(trials.Points[2].empty());
}

TEST(RotorTrials, OneRecordCanEndRunsInSeveralLanes) {
  // 0x40 is lane 3's fall bit, so the record at 6000 both starts the trial and ends lane 3's run.
  TRotorDaq daq = Daq({TrialStart(0), Fall(5000, 3), {6000, uint8_t(0x03 | 0x40), 3}});
  ExtractRotorTrials(daq);
  EXPECT_EQ(daq.Lanes[0].RunCount, 1);
  EXPECT_EQ(daq.Lanes[1].RunCount, 1);
  ASSERT_EQ(daq.Lanes[2].RunCount, 1);
  EXPECT_FLOAT_EQ(daq.Lanes[2].Runs[0].TimeOnRod, 0.0f);  // a fall in the record that starts the trial
}

TEST(RotorTrials, OnlyAllFourStartBitsStartATrial) {
  TRotorDaq daq = Daq({TrialStart(1000), {3000, kStartMask, 1}, {3500, kStartMask, 2}, {4000, 0x01, 3},
                       Fall(9000, 1)});
  ExtractRotorTrials(daq);
  ASSERT_EQ(daq.Lanes[0].RunCount, 1);
  EXPECT_FLOAT_EQ(daq.Lanes[0].Runs[0].TimeOnRod, 8.0f);
}

TEST(RotorTrials, AFallBeforeTheFirstTrialIsListedButNoRun) {
  TRotorDaq daq = Daq({Fall(500, 1), TrialStart(1000), Fall(3000, 1)});
  const TRotorTrials trials = ExtractRotorTrials(daq);
  EXPECT_EQ(daq.Lanes[0].RunCount, 1);
  EXPECT_EQ(Row(trials.RecordList, 1), (TRow{"1", "500", "0", "0", "0", "0", "16", "0", "", "", "", ""}));
  // The fall at 500 has no trial to measure from, so its lane columns are blank; the third record
  // shows 3000 - 1000 = 2.0 s.
  EXPECT_EQ(trials.RecordList.Cell(9, 3), "    2.0");
}

TEST(RotorTrials, LanesHoldEveryRunOfALongSession) {
  std::vector<TRotor> records;
  for (int trial = 0; trial < 30; ++trial) {
    records.push_back(TrialStart(trial * 60000));
    // Trial k (counted from 0) lasts k + 1 s, so times run 1 to 30 s with a mean of 15.5.
    records.push_back(Fall(trial * 60000 + 1000 * (trial + 1), 1));
  }
  TRotorDaq daq = Daq(records, 1);
  const TRotorTrials trials = ExtractRotorTrials(daq);
  ASSERT_EQ(daq.Lanes[0].RunCount, 30);
  EXPECT_FLOAT_EQ(daq.Lanes[0].Runs[29].TimeOnRod, 30.0f);
  EXPECT_DOUBLE_EQ(daq.Lanes[0].MeanTime, 15.5);
  const TTextTable runs = BuildRunTable(daq, 50);
  EXPECT_EQ(runs.RowCount(), 50);
  EXPECT_EQ(Row(runs, 30)[2], "   30.0");
  EXPECT_EQ(Row(runs, 31)[0], "Mean");
  // 60 records, the heading, Mean and SD make 63 rows.
  EXPECT_EQ(trials.RecordList.RowCount(), 63);
  EXPECT_EQ(trials.RecordList.Cell(0, 62), "SD");
  EXPECT_EQ(trials.Points[0].size(), 30u);
}

TEST(RotorTrials, FourRunsInTwoLanesPutMeanInRowFive) {
  std::vector<TRotor> records;
  for (int trial = 0; trial < 4; ++trial) {
    records.push_back(TrialStart(trial * 60000));
    records.push_back(Fall(trial * 60000 + 5000, 3));
  }
  TRotorDaq daq = Daq(records, 3);
  // The comma operator runs ExtractRotorTrials on daq before passing daq on.
  const TTextTable runs = BuildRunTable((ExtractRotorTrials(daq), daq), 50);
  EXPECT_EQ(runs.Cell(0, 5), "Mean");
  EXPECT_EQ(runs.Cell(0, 6), "SD");
  EXPECT_EQ(runs.Cell(4, 5), "    0.0");
}

TEST(RotorTrials, LanesUsedCountsTheMasksLowThreeBits) {
  // 0xF8 has none of the low three bits; 0x0E has bits 1 and 2 of them.
  for (const auto& [mask, used] : std::vector<std::pair<int, int>>{{0, 0}, {5, 2}, {7, 3}, {0xF8, 0}, {0x0E, 2}}) {
    TRotorDaq daq = Daq({}, mask);
    EXPECT_EQ(ExtractRotorTrials(daq).LanesUsedText, "Lanes Used: n=" + std::to_string(used)) << mask;
    EXPECT_EQ(daq.LanesUsed, used);
  }
}

TEST(RotorTrials, NoRecordsGiveHeadingsAndZeroStatistics) {
  TRotorDaq daq = Daq({});
  const TRotorTrials trials = ExtractRotorTrials(daq);
  EXPECT_EQ(trials.RecordList.Cell(0, 1), "");
  const TTextTable runs = BuildRunTable(daq, 50);
  EXPECT_EQ(Row(runs, 1), (TRow{"Mean", "", "    0.0", "    0.0", "    0.0"}));
  EXPECT_EQ(Row(runs, 2)[0], "SD");
}

TEST(RotorFile, LoadsRecordsAndLaneMaskAndRefusesAFileWithout) {
  TTestFolder folder;
  TEventFileFixture f;
  f.Type = 'R';
  f.LaneMask = 5;
  f.Records = {{1000, kStartMask, kStartFlag}, {4000, 0x10, 0}};
  WriteEventFile(folder.File("a.rot"), f);
  TRotorDaq daq;
  TRotorFile file;
  ASSERT_TRUE(LoadRotorFile(folder.File("a.rot"), daq, file).Read());
  EXPECT_EQ(daq.RecordCount, 2);
  EXPECT_EQ(daq.LaneMask, 5);
  EXPECT_EQ(daq.Records[1].Mask, 0x10);
  f.Records.clear();
  WriteEventFile(folder.File("empty.rot"), f);
  const TEventReadResult empty = LoadRotorFile(folder.File("empty.rot"), daq, file);
  // A file without records is refused and leaves the earlier records in daq.
  EXPECT_EQ(empty.Message, "empty.rot: No Rotor Data.");
  EXPECT_EQ(daq.RecordCount, 2);
  f.Type = 'S';
  WriteEventFile(folder.File("lick.rot"), f);
  // A lick-type file is refused as well.
  EXPECT_FALSE(LoadRotorFile(folder.File("lick.rot"), daq, file).Read());
  EXPECT_EQ(daq.Records.size(), 2u);
}

}  // namespace
