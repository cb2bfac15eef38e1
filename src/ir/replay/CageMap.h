#pragma once

#include <cstdint>
#include <functional>

struct TPixel {
  int X = 0, Y = 0;
  bool operator==(const TPixel&) const = default;
};

// A rectangle between two pixel corners, as a window canvas takes it.
struct TPixelRect {
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  bool operator==(const TPixelRect&) const = default;
};

// The cage chart's conversion of chart values (cm) to pixels of the target
// being drawn; the left axis points up.
struct TCageMap {
  std::function<int(double)> XPixel;
  std::function<int(double)> YPixel;

  TPixel operator()(double x, double y) const { return {XPixel(x), YPixel(y)}; }
};
