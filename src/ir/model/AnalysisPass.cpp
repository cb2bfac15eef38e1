#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

#include "ir/model/BeamDecoding.h"
#include "ir/model/RegionLocator.h"
#include "ir/model/SubjectData.h"

namespace {

// Moves shorter than kStillTolerance on both axes are smoothing noise.
bool HasMoved(const T2DPoint& from, double x, double y) {
  return std::fabs(x - from.X) > kStillTolerance || std::fabs(y - from.Y) > kStillTolerance;
}

// One walk over the analysis window. Its running state lives here and goes
// back into the subject at the end, as the last record left it.
//
// A record whose smoothed point is, bit for bit, the point before and after
// it repeats every computation of the record before: it neither moves nor
// turns, enters or leaves no zone and lies in the same occupancy cells. A
// stretch of such records within one block is counted at once; only what is
// read per record (rearing) and the occupancy sums, whose float rounding
// depends on adding one record at a time, still go record by record.
class TAnalysisWalk {
 public:
  TAnalysisWalk(TSubjectData& s, int32_t first, int32_t windowEnd, int32_t zoneCount)
      : s_(s),
        xs_(s.SmoothX.data()),
        ys_(s.SmoothY.data()),
        first_(first),
        windowEnd_(windowEnd),
        rate_(s.RecordRate),
        recordsPerBlock_(int64_t(s.RecordRate) * s.BlockLength),
        zoneCount_(zoneCount),
        position_(s.UseX == 1 || s.UseY == 1),
        turning_(s.UseX == 1 && s.UseY == 1),
        countRearing_(s.CountRearing == 1),
        secondsPerRecord_(1.0f / float(s.RecordRate)),
        places_(ZonesAndCells(s, zoneCount)) {
    inside_.reserve(size_t(zoneCount));
  }

  void Run(int32_t last) {
    rearMask_ = RearingBeamMask(s_.CageTop != 0, s_.TopSensor.Enabled);
    prevPosition_ = checkPosition_ = T2DPoint{s_.X, s_.Y};
    EnterBlock(0);
    for (int32_t i = first_; i < last;) {
      if (blockLeft_ == 0) EnterBlock(s_.CurrentBlock + 1);
      const int32_t still = StillStretch(i, int32_t(std::min<int64_t>(last, i + blockLeft_)));
      if (still > 0) {
        Stay(i, still);
        i += still;
      } else {
        Step(i);
        ++i;
      }
    }
    s_.PrevPosition = prevPosition_;
    s_.CheckPosition = checkPosition_;
    if (lastTurn_ < 0) return;
    s_.PrevPoint = Point(lastTurn_ - 1);
    s_.NextPoint = Point(lastTurn_ + 1);
    s_.HeadingIn = headingIn_;
    s_.HeadingOut = headingOut_;
    s_.TurnPositive = turn_.Positive;
    s_.TurnNegative = turn_.Negative;
    s_.Turn = turn_.Total;
  }

 private:
  static std::vector<TRectangle> ZonesAndCells(const TSubjectData& s, int32_t zoneCount) {
    std::vector<TRectangle> places(s.Zones.begin(), s.Zones.begin() + zoneCount);
    places.insert(places.end(), s.Grid.Cells.begin(), s.Grid.Cells.end());
    return places;
  }

  T2DPoint Point(int32_t i) const { return T2DPoint{xs_[i], ys_[i]}; }

  bool SamePoint(int32_t a, int32_t b) const {
    return std::bit_cast<uint64_t>(xs_[a]) == std::bit_cast<uint64_t>(xs_[b]) &&
           std::bit_cast<uint64_t>(ys_[a]) == std::bit_cast<uint64_t>(ys_[b]);
  }

  // Records from i on (before end) whose point is the point of the record
  // before and of the record after; the window's last record has no record
  // after that matters.
  int32_t StillStretch(int32_t i, int32_t end) const {
    if (i == first_ || !SamePoint(i - 1, i)) return 0;
    int32_t r = i;
    while (r < end && (r + 1 >= windowEnd_ || SamePoint(r, r + 1))) ++r;
    return r - i;
  }

  void EnterBlock(int32_t b) {
    s_.CurrentBlock = b;
    blockLeft_ = recordsPerBlock_;
    block_ = &s_.Blocks[size_t(b)];
    blockGrid_ = b < int32_t(s_.Grid.BlockGrids.size()) ? &s_.Grid.BlockGrids[size_t(b)] : nullptr;
    FindZoneBlock();
  }

  // The zone the record's counts go to: the last one found holding the
  // animal.
  void FindZoneBlock() {
    zone_ = s_.CurrentZone < zoneCount_ ? &s_.Zones[size_t(s_.CurrentZone)] : nullptr;
    zoneBlock_ = zone_ ? ZoneBlock(*zone_) : nullptr;
  }

  TBlockData* ZoneBlock(TRegion& zone) const {
    return s_.CurrentBlock < int32_t(zone.Blocks.size()) ? &zone.Blocks[size_t(s_.CurrentBlock)] : nullptr;
  }

  // The zones and occupancy cells holding a new point: zones no longer
  // holding it are left, zones newly holding it entered.
  void Locate(double x, double y) {
    // One lookup finds both: zones come first among the places, then cells.
    const std::span<const int32_t> places = places_.Holders(x, y);
    const auto firstCell = std::lower_bound(places.begin(), places.end(), zoneCount_);
    const std::span<const int32_t> now(places.begin(), firstCell);
    for (int32_t z : inside_)
      if (!std::binary_search(now.begin(), now.end(), z)) s_.Zones[size_t(z)].Inside = 0;
    for (int32_t z : now) {
      TRegion& zone = s_.Zones[size_t(z)];
      if (zone.Inside != 0) continue;
      zone.Inside = 1;
      // An entry within the first second is where the animal was put in,
      // not an entry.
      if (zone.Whole.Entries == 0 && second_ == 0) continue;
      if (zone.Whole.Entries == 0) zone.Whole.Latency = double(second_);
      ++zone.Whole.Entries;
      if (TBlockData* b = ZoneBlock(zone)) ++b->Entries;
    }
    inside_.assign(now.begin(), now.end());
    if (!inside_.empty()) s_.CurrentZone = inside_.back();
    cellsHolding_ = std::span<const int32_t>(firstCell, places.end());
  }

  // n records at the located point: time in its zones and cells.
  void Occupy(int32_t n) {
    for (int32_t z : inside_) {
      TRegion& zone = s_.Zones[size_t(z)];
      zone.Whole.InsideRecords += n;
      if (TBlockData* b = ZoneBlock(zone)) b->InsideRecords += n;
    }
    for (int32_t place : cellsHolding_) {
      const size_t c = size_t(place - zoneCount_);
      AddSeconds(s_.Grid.Total.Occupancy[c], n);
      if (blockGrid_) AddSeconds(blockGrid_->Occupancy[c], n);
    }
  }

  void AddSeconds(float& seconds, int32_t n) const {
    float sum = seconds;
    for (int32_t r = 0; r < n; ++r) sum += secondsPerRecord_;
    seconds = sum;
  }

  void CountActive() {
    ++block_->ActiveRecords;
    if (!position_) return;
    if (zoneBlock_) ++zoneBlock_->ActiveRecords;
    if (zone_) ++zone_->Whole.ActiveRecords;
  }

  // Rearing of record i, when it is counted.
  void Rear(int32_t i, bool rear) {
    if (!rear) {
      ++sinceRear_;
      return;
    }
    s_.Points[size_t(i)].Rearing = 1;
    ++block_->RearRecords;
    if (zoneBlock_) ++zoneBlock_->RearRecords;
    // An episode starts after at least three records without rearing.
    if (sinceRear_ >= 3) {
      ++block_->RearEpisodes;
      if (zoneBlock_) ++zoneBlock_->RearEpisodes;
    }
    sinceRear_ = 0;
  }

  void Moved(int32_t i, double x, double y) {
    const double d = prevPosition_.DistanceTo(x, y);
    s_.Points[size_t(i)].Moved = 1;  // PointAt derives the distance d again
    ++block_->MovedRecords;
    block_->Distance += d;
    if (zoneBlock_) {
      ++zoneBlock_->MovedRecords;
      zoneBlock_->Distance += d;
    }
    sinceCheck_ += d;
    // One check per second, on its last record; a second whose last record
    // did not move has none and its distance waits for the next check.
    if (phase_ != rate_ - 1) return;
    const bool travel = checkPosition_.DistanceTo(x, y) >= s_.SpeedThreshold;
    for (TBlockData* b : {block_, zoneBlock_}) {
      if (!b) continue;
      if (travel) {
        ++b->TravelChecks;
        b->TravelDistance += sinceCheck_;
      } else {
        ++b->FineMoveChecks;
        b->FineMoveDistance += sinceCheck_;
      }
    }
    (travel ? s_.Travel : s_.FineMove) = 1;
    if (size_t(i) < s_.Freez.Points.size()) {
      TDataPoint& mark = s_.Freez.Points[size_t(i)];
      mark.Active = mark.Moved = 1;
      mark.Zone = s_.CurrentZone;
    }
    checkPosition_ = T2DPoint{x, y};
    sinceCheck_ = 0.0;
  }

  // The window's edges are treated like the recording's: no turn is taken
  // across them, where the smoothed track does not exist.
  bool Turns(int32_t i) const { return turning_ && i > first_ && i < windowEnd_ - 1; }

  // The heading into record i is the heading out of the record before (the
  // same step); the first turning record works it out.
  void HeadInto(int32_t i) {
    if (lastTurn_ < 0) headingOut_ = StepHeading(Point(i - 1), Point(i), s_.HeadingIn);
    headingIn_ = headingOut_;
  }

  void Turn(int32_t i) {
    HeadInto(i);
    headingOut_ = StepHeading(Point(i), Point(i + 1), headingIn_, &headings_);
    turn_ = TurnBetween(headingIn_, headingOut_);
    AddTurn();
    lastTurn_ = i;
  }

  void AddTurn() {
    block_->TurnPositiveSum += turn_.Positive;
    block_->TurnNegativeSum += turn_.Negative;
    block_->TurnSum += turn_.Total;
    accumulated_ += turn_.Total;
    // A rotation is credited, as A / 360, to the block where it completes.
    if (accumulated_ >= 360) {
      block_->RotationsPositive += accumulated_ / 360;
      accumulated_ = 0.0;
      turn_.Total = 0.0;
    } else if (accumulated_ <= -360) {
      block_->RotationsNegative += accumulated_ / 360;
      accumulated_ = 0.0;
      turn_.Total = 0.0;
    }
  }

  void Advance(int32_t records) {
    blockLeft_ -= records;
    phase_ += records;
    if (phase_ < rate_) return;
    second_ += phase_ / rate_;
    phase_ %= rate_;
  }

  void Step(int32_t i) {
    const double x = xs_[i], y = ys_[i];
    s_.X = x;
    s_.Y = y;
    if (position_) {
      if (i == first_ || !SamePoint(i - 1, i)) Locate(x, y);
      Occupy(1);
    }
    FindZoneBlock();

    s_.Active = s_.Moved = s_.Travel = s_.FineMove = 0;
    if (position_ && HasMoved(prevPosition_, x, y)) s_.Active = s_.Moved = 1;
    const bool rear = AnyTopBeamInterrupted(s_.Records[size_t(i)], rearMask_);
    if (rear && countRearing_) s_.Active = 1;
    if (s_.Active) CountActive();
    if (s_.Moved) Moved(i, x, y);
    if (countRearing_) Rear(i, rear);
    if (Turns(i)) Turn(i);
    prevPosition_ = T2DPoint{x, y};
    Advance(1);
  }

  // n records from i on at the point of record i - 1 (see the class).
  void Stay(int32_t i, int32_t n) {
    if (position_) Occupy(n);
    s_.Moved = s_.Travel = s_.FineMove = 0;
    s_.Active = 0;
    if (countRearing_) {
      for (int32_t r = i; r < i + n; ++r) {
        const bool rear = AnyTopBeamInterrupted(s_.Records[size_t(r)], rearMask_);
        if (rear) CountActive();
        Rear(r, rear);
        s_.Active = rear ? 1 : 0;
      }
    }
    // Standing still keeps the heading and turns by +0: the sums take +0
    // once as they would n times.
    const int32_t lastTurn = std::min(i + n, windowEnd_ - 1) - 1;
    if (lastTurn >= i && Turns(lastTurn)) {
      HeadInto(i);
      turn_ = TurnBetween(headingIn_, headingOut_);
      AddTurn();
      lastTurn_ = lastTurn;
    }
    Advance(n);
  }

  TSubjectData& s_;
  const double* xs_;
  const double* ys_;
  const int32_t first_, windowEnd_, rate_;
  const int64_t recordsPerBlock_;
  const int32_t zoneCount_;
  const bool position_, turning_, countRearing_;
  const float secondsPerRecord_;
  uint8_t rearMask_ = 0;
  TRegionLocator places_;
  std::vector<int32_t> inside_;               // zones holding the located point
  std::span<const int32_t> cellsHolding_;     // occupancy cells holding it, as places
  TBlockData* block_ = nullptr;
  TGridData* blockGrid_ = nullptr;
  TRegion* zone_ = nullptr;
  TBlockData* zoneBlock_ = nullptr;
  int64_t blockLeft_ = 0;  // records left in the current block
  int32_t phase_ = 0;      // records since the start of the current second
  int64_t second_ = 0;     // whole seconds since the window start
  T2DPoint prevPosition_, checkPosition_;
  double sinceCheck_ = 0.0;   // distance since the last one-second check
  double accumulated_ = 0.0;  // turn towards the next completed rotation
  int32_t sinceRear_ = 0;     // records since the last rearing record
  double headingIn_ = 0.0, headingOut_ = 0.0;
  THeadingMemo headings_;
  TTurn turn_;
  int32_t lastTurn_ = -1;  // the last record that turned
};

}  // namespace

void TSubjectData::ClearPassMarks() {
  for (TTrackEntry& e : Points) e.Moved = e.Rearing = 0;
}

void TSubjectData::AnalyzeRecords() {
  ClearBlocks();
  Grid.Clear();
  ClearPassMarks();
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

  const int64_t recordsPerBlock = int64_t(RecordRate) * BlockLength;
  // Records past the last block have no block to go to: the pass ends there.
  const int64_t blocks = std::min<int64_t>(BlockCount, int64_t(Blocks.size()));
  const int64_t span = windowEnd - first;
  const int64_t covered = blocks == 0 ? 0 : recordsPerBlock >= span ? span : std::min(span, recordsPerBlock * blocks);
  const int32_t last = first + int32_t(covered);

  X = UseX == 0 ? StartX : SmoothX[size_t(first)];
  Y = UseY == 0 ? StartY : SmoothY[size_t(first)];
  PrevPosition = CheckPosition = T2DPoint{X, Y};
  PassFirst = first;
  PassStart = PrevPosition;
  if (last > first) TAnalysisWalk(*this, first, windowEnd, std::min<int32_t>(ZoneCount, int32_t(Zones.size()))).Run(last);
  ComputeBlocks();
}
