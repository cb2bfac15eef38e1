#pragma once

// pi as the filter designs use it.
inline constexpr double kBWPi = 3.141592653589793;
