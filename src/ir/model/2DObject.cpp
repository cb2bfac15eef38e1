#include "ir/model/2DObject.h"

#include <bit>
#include <cmath>

namespace {

// The recordings' heading convention uses pi to eight digits.
constexpr double kPi = 3.1415926;

double HeadingDegrees(double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) return 0.0;
  double angle = std::atan2(dy, dx) * 180.0 / kPi;
  if (angle < 0) angle += 360.0;
  return angle;
}

}  // namespace

double THeadingMemo::Heading(double dx, double dy) {
  const uint64_t x = std::bit_cast<uint64_t>(dx), y = std::bit_cast<uint64_t>(dy);
  // An animal stepping to and fro makes steps that differ only in their two
  // sign bits: y is rotated so that they cannot cancel, then mixed.
  uint64_t h = x ^ std::rotl(y, 31);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  TEntry& e = entries_[size_t(h >> (64 - kIndexBits))];
  if (e.dx != x || e.dy != y) e = {x, y, HeadingDegrees(dx, dy)};
  return e.heading;
}

double StepHeading(const T2DPoint& from, const T2DPoint& to, double held, THeadingMemo* memo) {
  // Negating a difference is exact, so from.DistanceTo(to) and
  // to.DistanceTo(from) are the same number.
  if (!(from.DistanceTo(to.X, to.Y) > kStillTolerance)) return held;
  const double dx = to.X - from.X, dy = to.Y - from.Y;
  return memo ? memo->Heading(dx, dy) : HeadingDegrees(dx, dy);
}

void T2DObject::ComputeHeadingIn() { HeadingIn = StepHeading(PrevPoint, *this, HeadingIn); }

void T2DObject::ComputeHeadingOut() { HeadingOut = StepHeading(*this, NextPoint, HeadingIn); }

void TurnFromHeadingChange(double d, double& positive, double& negative) {
  positive = negative = 0.0;
  if (d >= 0 && d < 90) positive = d;
  else if (d >= 90 && d < 180) negative = d - 180;
  else if (d > 180 && d <= 270) positive = d - 180;
  else if (d > 270 && d < 360) negative = d - 360;
  else if (d > -90 && d < 0) negative = d;
  else if (d > -180 && d <= -90) positive = d + 180;
  else if (d >= -270 && d < -180) negative = d + 180;
  else if (d > -360 && d < -270) positive = d + 360;
}

TTurn TurnBetween(double headingIn, double headingOut) {
  TTurn turn;
  TurnFromHeadingChange(headingOut - headingIn, turn.Positive, turn.Negative);
  turn.Total = turn.Positive + turn.Negative;
  return turn;
}

void T2DObject::TurnAngle() {
  ComputeHeadingIn();
  ComputeHeadingOut();
  const TTurn turn = TurnBetween(HeadingIn, HeadingOut);
  TurnPositive = turn.Positive;
  TurnNegative = turn.Negative;
  Turn = turn.Total;
}
