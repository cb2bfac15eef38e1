#include "ir/model/2DObject.h"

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

void T2DObject::ComputeHeadingIn() {
  if (PrevPoint.DistanceTo(X, Y) > kStillTolerance) HeadingIn = HeadingDegrees(X - PrevPoint.X, Y - PrevPoint.Y);
}

void T2DObject::ComputeHeadingOut() {
  if (NextPoint.DistanceTo(X, Y) > kStillTolerance)
    HeadingOut = HeadingDegrees(NextPoint.X - X, NextPoint.Y - Y);
  else
    HeadingOut = HeadingIn;
}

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

void T2DObject::TurnAngle() {
  ComputeHeadingIn();
  ComputeHeadingOut();
  TurnFromHeadingChange(HeadingOut - HeadingIn, TurnPositive, TurnNegative);
  Turn = TurnPositive + TurnNegative;
}
