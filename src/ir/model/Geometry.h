#pragma once

#include <cmath>

struct T2DPoint {
  double X = 0.0;
  double Y = 0.0;

  double GetX() const { return X; }
  double GetY() const { return Y; }
  double DistanceTo(double x, double y) const { return std::sqrt((X - x) * (X - x) + (Y - y) * (Y - y)); }
};

// Bounds may come in either order. Membership is half-open on both axes: at
// or above the smaller bound, below the larger; equal bounds hold nothing.
struct TRectangle {
  double X0 = 0.0, X1 = 0.0, Y0 = 0.0, Y1 = 0.0;

  // Both lower-index bounds first, as the zone and grid builders pass them.
  void Set(double x0, double y0, double x1, double y1) {
    X0 = x0;
    Y0 = y0;
    X1 = x1;
    Y1 = y1;
  }
  bool Contains(double x, double y) const {
    const double xl = X0 < X1 ? X0 : X1, xh = X0 < X1 ? X1 : X0;
    const double yl = Y0 < Y1 ? Y0 : Y1, yh = Y0 < Y1 ? Y1 : Y0;
    return x >= xl && x < xh && y >= yl && y < yh;
  }
};
