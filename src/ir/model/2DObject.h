#pragma once

#include <cstdint>
#include <vector>

#include "ir/model/Geometry.h"

// Steps shorter than this are rounding noise of the moving average, not
// movement: a still animal must neither move nor turn.
constexpr double kStillTolerance = 1e-6;

// The tracked animal during the analysis pass: its current position, the
// flags of the current record and its heading and turn.
struct T2DObject : T2DPoint {
  uint8_t Active = 0, Moved = 0, Travel = 0, FineMove = 0;
  double HeadingIn = 0.0;   // degrees in [0, 360)
  double HeadingOut = 0.0;
  double Turn = 0.0, TurnPositive = 0.0, TurnNegative = 0.0;
  T2DPoint PrevPoint, NextPoint;

  void Clear() { HeadingIn = HeadingOut = 0.0; }
  void ComputeHeadingIn();
  void ComputeHeadingOut();
  // Change of the line of travel from PrevPoint through here to NextPoint,
  // in [-90, 90]; a reversal counts as no turn.
  void TurnAngle();
};

// The turn of a heading change d in (-360, 360) degrees, split into its
// positive and negative part (one of them is 0).
void TurnFromHeadingChange(double d, double& positive, double& negative);

// Headings already worked out, by the bits of the step (dx, dy): a walk over
// a smoothed beam track meets the same few thousand steps again and again,
// and atan2 is the costliest part of a turn. A heading depends on nothing but
// the step, so a remembered one has the bits a new one would have.
class THeadingMemo {
 public:
  double Heading(double dx, double dy);

 private:
  struct TEntry {
    uint64_t dx = 0, dy = 0;  // the step (+0, +0) heads 0, as a new entry says
    double heading = 0.0;
  };
  static constexpr int kIndexBits = 14;
  std::vector<TEntry> entries_ = std::vector<TEntry>(size_t(1) << kIndexBits);
};

// Heading in degrees of the step from one point to the next; held when the
// step is too short to have one. The step into a point and the step out of
// the point before it give the same bits, so a walk along a track can reuse
// the heading out of one point as the heading into the next.
double StepHeading(const T2DPoint& from, const T2DPoint& to, double held, THeadingMemo* memo = nullptr);

// The turn from heading in to heading out.
struct TTurn {
  double Positive = 0.0, Negative = 0.0, Total = 0.0;
};
TTurn TurnBetween(double headingIn, double headingOut);
