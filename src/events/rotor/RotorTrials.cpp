/*
 * Turns rotarod records into per-lane runs and shows them as a record list, chart points and a run
 * table. ExtractRotorTrials resets the lanes, lists each record, marks trial starts and adds a run
 * at each fall bit, then computes lane statistics; BuildRunTable reads those lanes, so it belongs
 * after the extraction.
 */
#include "events/rotor/RotorTrials.h"

#include <algorithm>
#include <bit>

#include "common/NumberText.h"

namespace {

constexpr int kRecordListCols = 12;

bool Bit(unsigned value, int bit) { return (value >> bit) & 1u; }

bool StartsTrial(const TRotor& r) { return Bit(r.Mask, 0) && Bit(r.Mask, 1) && Bit(r.Flag, 0) && Bit(r.Flag, 1); }

void WriteRecord(TTextTable& table, int row, int index, const TRotor& r) {
  const std::string cells[] = {FormatC("%d", index + 1),       FormatC("%d", r.Time),
                               FormatC("%d", Bit(r.Mask, 0)),  FormatC("%d", Bit(r.Mask, 1)),
                               FormatC("%d", Bit(r.Flag, 0)),  FormatC("%d", Bit(r.Flag, 1)),
                               FormatC("%u", unsigned(r.Mask)), FormatC("%u", unsigned(r.Flag))};
  // Fills columns 0-7: the record number from 1, the time, the four single bits, then the raw mask
  // and flag.
  for (int c = 0; c < 8; ++c) table.SetCell(c, row, cells[c]);
}

}  // namespace

TRotorTrials ExtractRotorTrials(TRotorDaq& daq) {
  TRotorTrials trials;
  // Only lanes 1-3 count: mask 13 keeps 5, which gives 2 lanes.
  daq.LanesUsed = std::popcount(unsigned(daq.LaneMask) & 7u);
  trials.LanesUsedText = FormatC("Lanes Used: n=%d", daq.LanesUsed);

  const int count = std::clamp(daq.RecordCount, 0, int(daq.Records.size()));
  TTextTable& list = trials.RecordList;
  // One heading row, a row per record, then the Mean and SD rows; at least 50 rows.
  list = TTextTable(kRecordListCols, std::max(50, count + 3));
  const char* const headings[] = {"Record",   "Time (ms)", "Sensor",     "Motor",     "S-Flag",    "M-Flag",
                                  "Event Mask", "Event Flag", "Start Time", "Subject 1", "Subject 2", "Subject 3"};
  for (int c = 0; c < kRecordListCols; ++c) list.SetCell(c, 0, headings[c]);

  // The reset keeps a repeated extraction from appending the same runs twice.
  daq.ResetLanes();
  bool started = false;
  float start = 0;
  for (int i = 0; i < count; ++i) {
    const TRotor& r = daq.Records[size_t(i)];
    WriteRecord(list, i + 1, i, r);
    const float t = float(r.Time * 0.001);
    // A record that both starts a trial and carries a fall bit yields a 0 s run, because the start
    // is taken first.
    if (StartsTrial(r)) {
      list.SetCell(8, i + 1, FormatC("%7.1f", t));
      start = t;
      started = true;
    }
    if (!started) continue;  // no trial to measure a fall from
    for (int k = 1; k <= 3; ++k) {
      if (!Bit(r.Mask, k + 3)) continue;
      list.SetCell(8 + k, i + 1, FormatC("%7.1f", t - start));
      // Fall bits 4-6 map to lanes 1-3: a start at 12,000 ms and a lane 2 fall at 47,500 ms add
      // the run {12.0, 47.5, 35.5}.
      daq.Lanes[size_t(k - 1)].AddRun({start, t, t - start});
    }
  }

  for (int k = 1; k <= 3; ++k) {
    TLane& lane = daq.Lanes[size_t(k - 1)];
    lane.ComputeLaneStats();
    for (int j = 0; j < lane.RunCount; ++j) trials.Points[size_t(k - 1)].push_back({double(j), lane.Runs[size_t(j)].TimeOnRod});
    if (lane.RunCount == 0) continue;
    // Mean and SD cells are filled only for lanes that have runs.
    list.SetCell(0, count + 1, "Mean");
    list.SetCell(8 + k, count + 1, FormatC("%7.1f", lane.MeanTime));
    list.SetCell(0, count + 2, "SD");
    list.SetCell(8 + k, count + 2, FormatC("%7.1f", lane.SDTime));
  }
  return trials;
}

TTextTable BuildRunTable(const TRotorDaq& daq, int minRows) {
  int most = 0;
  for (const TLane& lane : daq.Lanes) most = std::max(most, lane.RunCount);
  TTextTable table(5, std::max(minRows, most + 3));
  const char* const headings[] = {"Trials", "Start Time", "Lane1", "Lane2", "Lane3"};
  for (int c = 0; c < 5; ++c) table.SetCell(c, 0, headings[c]);
  for (int k = 1; k <= 3; ++k) {
    const TLane& lane = daq.Lanes[size_t(k - 1)];
    for (int j = 0; j < lane.RunCount; ++j) {
      const TRun& run = lane.Runs[size_t(j)];
      table.SetCell(0, j + 1, FormatC("%d", j + 1));
      table.SetCell(1, j + 1, FormatC("%7.1f", run.Start));
      // Each lane writes column 1 in turn, so a row shows the start time of the highest lane that
      // has that run.
      table.SetCell(k + 1, j + 1, FormatC("%7.1f", run.TimeOnRod));
    }
    // The Mean and SD rows sit below the longest lane and are written for all three lanes, even
    // one without runs.
    table.SetCell(0, most + 1, "Mean");
    table.SetCell(k + 1, most + 1, FormatC("%7.1f", lane.MeanTime));
    table.SetCell(0, most + 2, "SD");
    table.SetCell(k + 1, most + 2, FormatC("%7.1f", lane.SDTime));
  }
  return table;
}
