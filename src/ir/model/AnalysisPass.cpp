#include <algorithm>
#include <cmath>

#include "ir/model/BeamDecoding.h"
#include "ir/model/CellLocator.h"
#include "ir/model/SubjectData.h"

namespace {

// Moves shorter than kStillTolerance on both axes are smoothing noise.
bool HasMoved(const T2DPoint& from, double x, double y) {
  return std::fabs(x - from.X) > kStillTolerance || std::fabs(y - from.Y) > kStillTolerance;
}

}  // namespace

void TSubjectData::AnalyzeRecords() {
  ClearBlocks();
  Grid.Clear();
  for (TTrackEntry& e : Points) e.Moved = e.Rearing = 0;
  // A repeated analysis must give the same numbers: start as a new subject.
  T2DObject::Clear();
  Turn = TurnPositive = TurnNegative = 0.0;
  CurrentZone = 0;
  CurrentBlock = 0;
  for (TRegion& zone : Zones) {
    zone.Inside = 0;
    zone.Whole.Entries = zone.Whole.InsideRecords = zone.Whole.ActiveRecords = 0;
    zone.Whole.Latency = 0.0;
  }

  const int32_t available = int32_t(std::min({size_t(std::max(RecordCount, 0)), Records.size(),
                                              Points.size(), SmoothX.size(), SmoothY.size()}));
  const int32_t first = std::clamp(WindowFirst, 0, available);
  const int32_t windowEnd = std::clamp(WindowLast, first, available);
  Freez.Points.resize(size_t(std::min(windowEnd, TFreez::kMostRecords)));
  for (TDataPoint& p : Freez.Points) p.Clear();
  if (RecordRate < 1 || BlockLength < 1 || first == windowEnd) {
    ComputeBlocks();
    return;
  }

  const int32_t rate = RecordRate;
  const int64_t recordsPerBlock = int64_t(rate) * BlockLength;
  // Records past the last block have no block to go to: the pass ends there.
  const int64_t blocks = std::min<int64_t>(BlockCount, int64_t(Blocks.size()));
  const int64_t span = windowEnd - first;
  const int64_t covered = blocks == 0 ? 0 : recordsPerBlock >= span ? span : std::min(span, recordsPerBlock * blocks);
  const int32_t last = first + int32_t(covered);
  const int32_t zoneCount = std::min<int32_t>(ZoneCount, int32_t(Zones.size()));
  const bool position = UseX == 1 || UseY == 1;
  const bool turning = UseX == 1 && UseY == 1;
  const float secondsPerRecord = 1.0f / float(rate);
  const TCellLocator cells(Grid);

  X = UseX == 0 ? StartX : SmoothX[size_t(first)];
  Y = UseY == 0 ? StartY : SmoothY[size_t(first)];
  PrevPosition = CheckPosition = T2DPoint{X, Y};
  PassFirst = first;
  PassStart = PrevPosition;
  int64_t k = 0;
  double sinceCheck = 0.0;  // D: distance since the last one-second check
  double accumulated = 0.0;  // A: turn towards the next completed rotation
  int32_t sinceRear = 0;    // R: records since the last rearing record

  for (int32_t i = first; i < last; ++i, ++k) {
    const int64_t t = k / rate;
    CurrentBlock = int32_t(k / recordsPerBlock);
    TBlockData& block = Blocks[size_t(CurrentBlock)];
    X = SmoothX[size_t(i)];
    Y = SmoothY[size_t(i)];

    if (position) {
      for (int32_t z = 0; z < zoneCount; ++z) {
        TRegion& zone = Zones[size_t(z)];
        if (!zone.Contains(X, Y)) {
          zone.Inside = 0;
          continue;
        }
        CurrentZone = z;
        TBlockData* zoneBlock = CurrentBlock < int32_t(zone.Blocks.size()) ? &zone.Blocks[size_t(CurrentBlock)] : nullptr;
        if (zone.Inside == 0) {
          // An entry within the first second is where the animal was put in,
          // not an entry.
          const bool counted = zone.Whole.Entries != 0 || t > 0;
          if (zone.Whole.Entries == 0 && t > 0) zone.Whole.Latency = double(t);
          if (counted) {
            ++zone.Whole.Entries;
            if (zoneBlock) ++zoneBlock->Entries;
          }
        }
        ++zone.Whole.InsideRecords;
        if (zoneBlock) ++zoneBlock->InsideRecords;
        zone.Inside = 1;
      }
      TGridData* blockGrid = CurrentBlock < int32_t(Grid.BlockGrids.size()) ? &Grid.BlockGrids[size_t(CurrentBlock)] : nullptr;
      cells.ForEachCellHolding(X, Y, [&](int32_t c) {
        Grid.Total.Occupancy[size_t(c)] += secondsPerRecord;
        if (blockGrid) blockGrid->Occupancy[size_t(c)] += secondsPerRecord;
      });
    }

    TRegion* zone = CurrentZone < zoneCount ? &Zones[size_t(CurrentZone)] : nullptr;
    TBlockData* zoneBlock =
        zone && CurrentBlock < int32_t(zone->Blocks.size()) ? &zone->Blocks[size_t(CurrentBlock)] : nullptr;

    Active = Moved = Travel = FineMove = 0;
    if (position && HasMoved(PrevPosition, X, Y)) Active = Moved = 1;
    const bool rear = AnyTopBeamInterrupted(Records[size_t(i)], CageTop != 0, TopSensor.Enabled);
    if (rear && CountRearing == 1) Active = 1;

    if (Active) {
      ++block.ActiveRecords;
      if (position) {
        if (zoneBlock) ++zoneBlock->ActiveRecords;
        if (zone) ++zone->Whole.ActiveRecords;
      }
    }

    if (Moved) {
      const double d = PrevPosition.DistanceTo(X, Y);
      Points[size_t(i)].Moved = 1;  // PointAt derives the distance d again
      ++block.MovedRecords;
      block.Distance += d;
      if (zoneBlock) {
        ++zoneBlock->MovedRecords;
        zoneBlock->Distance += d;
      }
      sinceCheck += d;
      // One check per second, on its last record; a second whose last record
      // did not move has none and its distance waits for the next check.
      if (k % rate == rate - 1) {
        const bool travel = CheckPosition.DistanceTo(X, Y) >= SpeedThreshold;
        for (TBlockData* b : {&block, zoneBlock}) {
          if (!b) continue;
          if (travel) {
            ++b->TravelChecks;
            b->TravelDistance += sinceCheck;
          } else {
            ++b->FineMoveChecks;
            b->FineMoveDistance += sinceCheck;
          }
        }
        (travel ? Travel : FineMove) = 1;
        if (size_t(i) < Freez.Points.size()) {
          TDataPoint& mark = Freez.Points[size_t(i)];
          mark.Active = mark.Moved = 1;
          mark.Zone = CurrentZone;
        }
        CheckPosition = T2DPoint{X, Y};
        sinceCheck = 0.0;
      }
    }

    if (CountRearing == 1) {
      if (rear) {
        Points[size_t(i)].Rearing = 1;
        ++block.RearRecords;
        if (zoneBlock) ++zoneBlock->RearRecords;
        // An episode starts after at least three records without rearing.
        if (sinceRear >= 3) {
          ++block.RearEpisodes;
          if (zoneBlock) ++zoneBlock->RearEpisodes;
        }
        sinceRear = 0;
      } else {
        ++sinceRear;
      }
    }

    // The window's edges are treated like the recording's: no turn is taken
    // across them, where the smoothed track does not exist.
    if (turning && i > first && i < windowEnd - 1) {
      PrevPoint = T2DPoint{SmoothX[size_t(i - 1)], SmoothY[size_t(i - 1)]};
      NextPoint = T2DPoint{SmoothX[size_t(i + 1)], SmoothY[size_t(i + 1)]};
      TurnAngle();
      block.TurnPositiveSum += TurnPositive;
      block.TurnNegativeSum += TurnNegative;
      block.TurnSum += Turn;
      accumulated += Turn;
      // A rotation is credited, as A / 360, to the block where it completes.
      if (accumulated >= 360) {
        block.RotationsPositive += accumulated / 360;
        accumulated = 0.0;
        Turn = 0.0;
      } else if (accumulated <= -360) {
        block.RotationsNegative += accumulated / 360;
        accumulated = 0.0;
        Turn = 0.0;
      }
    }

    PrevPosition = T2DPoint{X, Y};
  }
  ComputeBlocks();
}
