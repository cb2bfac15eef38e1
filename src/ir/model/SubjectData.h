#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ir/model/2DObject.h"
#include "ir/model/BlockData.h"
#include "ir/model/DataPoint.h"
#include "ir/model/Freez.h"
#include "ir/model/Grid.h"
#include "ir/model/IRFileHeader.h"
#include "ir/model/Record.h"
#include "ir/model/Region.h"
#include "ir/model/Sensor.h"
#include "ir/model/TrackEntry.h"

// Everything a computed track depends on. Records are named by their
// generation: a buffer freed by one recording may well hold the next.
struct TTrackKey {
  uint64_t RecordsGeneration = 0;
  size_t RecordsSize = 0, PointsSize = 0;
  int32_t RecordCount = 0;
  int32_t XCount = 0, YCount = 0;
  double FirstX = 0.0, PitchX = 0.0, FirstY = 0.0, PitchY = 0.0;
  uint8_t UseX = 0, UseY = 0;
  double StartX = 0.0, StartY = 0.0;
  int32_t WindowFirst = 0, WindowLast = 0, SmoothHalfWindow = 0;

  bool operator==(const TTrackKey&) const = default;
};

// The infrared-beam analysis object of one recording: the file's header and
// records, the decoded and smoothed track, the options of an analysis and its
// results per time block and zone.
struct TSubjectData : T2DObject {
  uint8_t CountRearing = 1;
  uint8_t CageTop = 0;  // metal top: top beams 3 and 4 never count as rearing
  uint8_t UseX = 1;
  uint8_t UseY = 1;
  int32_t RecordRate = 0;
  int64_t FileSize = 0;
  int32_t SmoothHalfWindow = 2;
  int32_t CurrentBlock = 0;
  int32_t RecordCount = 0;
  int32_t SlotCount = 0;
  int32_t BlockCount = 0;
  int32_t SlotSeconds = 10;
  int32_t BlockLength = 0;
  int32_t RecordingSeconds = 0;
  int32_t BytesPerRecord = 0;
  int64_t DataBytes = 0;
  int32_t WindowFirst = 0;  // analysis window: [WindowFirst, WindowLast)
  int32_t WindowLast = 0;
  int32_t ZoneCount = 0, ZoneCols = 0, ZoneRows = 0;
  int32_t CurrentZone = 0;
  double SpeedThreshold = 10.0;  // mm per one-second check
  T2DPoint PrevPosition;
  T2DPoint CheckPosition;
  // Path of the loaded recording; empty while none is loaded. Files are
  // closed after reading, so this is the program-wide "loaded" test.
  std::string File;
  IRFileHeader Header;
  double StartX = 0.0, StartY = 0.0;  // used for an axis that is off or undecodable at record 0
  TSensor FloorSensor;
  TSensor TopSensor;
  TGrid Grid;
  TFreez Freez;
  // Replaced only through ReplaceRecords, which counts the generation.
  std::vector<TRecord> Records;
  uint64_t RecordsGeneration = 0;
  // The track, one entry per record (sized by the reader); PointAt gives a
  // record's point.
  std::vector<TTrackEntry> Points;
  TPositionTable PositionTable;
  std::vector<bool> SlotFlags;
  std::vector<TBlockData> Blocks;
  std::vector<TRegion> Zones;
  std::vector<double> SmoothX, SmoothY;
  // Where the last analysis pass started: a moved record's distance is the
  // step from the previous smoothed point, or from PassStart at PassFirst.
  int32_t PassFirst = 0;
  T2DPoint PassStart;
  // What the track was last computed from; unset before the first time.
  std::optional<TTrackKey> TrackComputedFrom;

  void SetSlotCount(int32_t n);
  // Stores the window clamped to the records, so no pass reads past them.
  void SetAnalysisWindow(int64_t first, int64_t last);
  void SetSpeedThreshold(double value) { SpeedThreshold = value; }
  void SetRearing(uint8_t flag) { CountRearing = flag; }
  // Another recording's records: the track computed from the old ones is out
  // of date, wherever the new ones lie.
  void ReplaceRecords(std::vector<TRecord>&& records) noexcept {
    Records = std::move(records);
    ++RecordsGeneration;
  }

  // Position track (decoding and smoothing). ComputePositions always
  // computes it; UpdatePositions only when anything it depends on differs
  // from the last computation, so the analysis after an open reuses the
  // open's track. Records changed in place need ComputePositions. A new
  // track clears the last pass's marks, which belong to the old one.
  void ComputePositions();
  void UpdatePositions();
  // Record i's decoded position (mm); i below Points.size().
  T2DPoint PositionAt(size_t i) const { return PositionTable.At(Points[i].Position); }
  // Record i's point: position, the pass's Moved and Rearing marks and, on a
  // moved record, the distance the pass added for it (0 otherwise).
  TDataPoint PointAt(size_t i) const;
  TTrackKey CurrentTrackKey() const;
  // First record whose point differs from point 0; RecordCount when the
  // animal never leaves its starting point.
  int32_t FindEntryRecord() const;

  // Zones and time blocks.
  void BuildZoneRectangles(int32_t cols, double width, int32_t rows, double height);
  void BuildLightDarkZones(double width, double height);
  void SetBlockCount(int32_t n);
  void SetBlockLength(int32_t seconds);
  void SetRecordRate(int32_t rate);
  void ClearBlocks();

  // The analysis pass over the window and its derived values.
  void AnalyzeRecords();
  // Forgets which records the last pass marked moved or rearing.
  void ClearPassMarks();
  void ComputeBlocks();
};
