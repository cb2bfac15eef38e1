/*
 * Sizes and configures one subject's slots, analysis window, zones and time blocks, and passes
 * block settings to the subject's blocks and to every zone. SetBlockCount resizes only the zones
 * present, so zones are built first. ClearBlocks also resets each zone's Inside flag.
 */
#include "ir/model/SubjectData.h"

#include <algorithm>

void TSubjectData::SetSlotCount(int32_t n) {
  SlotCount = std::max(n, 0);
  SlotFlags.assign(size_t(SlotCount), false);
}

void TSubjectData::SetAnalysisWindow(int64_t first, int64_t last) {
  // Example: first -5, last 9999 with 1000 records gives [0, 1000). A last below first gives an
  // empty window.
  const int64_t first_ = std::clamp<int64_t>(first, 0, RecordCount);
  WindowFirst = int32_t(first_);
  WindowLast = int32_t(std::clamp<int64_t>(last, first_, RecordCount));
}

void TSubjectData::BuildZoneRectangles(int32_t cols, double width, int32_t rows, double height) {
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  ZoneCount = cols * rows;
  ZoneCols = cols;
  ZoneRows = rows;
  Zones.resize(size_t(ZoneCount));
  int z = 0;
  // Zone 0 is the top row's left cell. With 3 columns, 2 rows and 100 × 50 cells, zone 0 spans (0,
  // 50) to (100, 100).
  for (int r = rows - 1; r >= 0; --r)
    for (int c = 0; c < cols; ++c, ++z)
      Zones[size_t(z)].Set(c * width, r * height, c * width + width, r * height + height);
}

void TSubjectData::BuildLightDarkZones(double width, double height) {
  // The light-dark layout needs its two zones even when the zone grid above
  // it held fewer.
  if (ZoneCount < 2) {
    ZoneCount = 2;
    Zones.resize(2);
  }
  Zones[0].Name = "Dark";
  Zones[0].Set(0, 0, width, height);
  Zones[1].Name = "Light";
  // The light zone is twice the dark zone's width, from width to 3 * width.
  Zones[1].Set(width, 0, 3 * width, height);
}

void TSubjectData::SetBlockCount(int32_t n) {
  BlockCount = std::max(n, 0);
  Blocks.resize(size_t(BlockCount));
  for (TRegion& zone : Zones) {
    zone.BlockCount = BlockCount;
    zone.Blocks.resize(size_t(BlockCount));
  }
  Grid.SetBlockCount(BlockCount);
}

void TSubjectData::SetBlockLength(int32_t seconds) {
  BlockLength = seconds;
  for (TBlockData& b : Blocks) b.SetBlockLength(seconds);
  for (TRegion& zone : Zones) zone.SetBlockLength(seconds);
}

void TSubjectData::SetRecordRate(int32_t rate) {
  RecordRate = rate;
  for (TBlockData& b : Blocks) b.SetRecordRate(rate);
  for (TRegion& zone : Zones) zone.SetRecordRate(rate);
}

void TSubjectData::ClearBlocks() {
  for (TBlockData& b : Blocks) b.Clear();
  for (TRegion& zone : Zones) {
    zone.ClearBlocks();
    zone.Inside = 0;
  }
}

void TSubjectData::ComputeBlocks() {
  for (TBlockData& b : Blocks) b.ComputeAverages();
  // With both axes off, zone results, Whole included, are left uncomputed.
  if (UseX != 1 && UseY != 1) return;
  for (TRegion& zone : Zones) {
    zone.ComputeBlocks();
    zone.Whole.ComputeAverages();
  }
}
