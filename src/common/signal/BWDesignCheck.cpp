#include "common/signal/BWDesignCheck.h"

#include "common/NumberText.h"
#include "common/signal/BWTerms.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::string RateProblem(double fs) {
  return std::isfinite(fs) && fs > 0 ? std::string() : FormatC("The sample rate must be above 0 Hz (it is %g Hz).", fs);
}

// A section's coefficients are rounded to about one part in 2^52 of their
// size (a few units); a stability margin below this floor is rounding.
constexpr double kMarginFloor = 64 * std::numeric_limits<double>::epsilon();

// How far the design's sections stay from a pole on the unit circle, the
// smallest of their margins. The second-order section with the pre-warped
// t and the pole sine r, s = 2 t r + t^2 + 1, has the denominator
// 1 - d1/z - d2/z^2 with
//   P(1) = 4 t^2 / s,  P(-1) = 4 / s,  1 + d2 = 4 t r / s,
// and its poles lie inside the circle when all three are positive. A band
// section is that section (t = b) with 1/z mapped through the all-pass of
// the band centre a; its denominator adds Q(1) = 4 (1 - a)^2 / s and
// Q(-1) = 4 (1 + a)^2 / s, which allPass (1 without a band) carries as
// min((1 - a)^2, (1 + a)^2). The margins with t^2 fall and the one with t r
// rises with r, so the first and last sections bound them all.
bool ClearOfUnitCircle(double t, int m, double allPass) {
  for (const int i : {0, m - 1}) {
    const double r = BWSectionSine(i, m);
    const double s = 2 * t * r + t * t + 1;
    if (!(std::min({4 * t * t, 4.0, 4 * t * r, 4 * allPass}) / s > kMarginFloor)) return false;
  }
  return true;
}

}  // namespace

std::string BWDesignProblem(int order, double fs, double fc) {
  if (order < 2 || order % 2 != 0)
    return FormatC("The low-pass and high-pass order must be an even number from 2 up (it is %d).", order);
  if (std::string problem = RateProblem(fs); !problem.empty()) return problem;
  if (!(fc > 0 && fc < fs / 2))
    return FormatC("The cut-off frequency %g Hz must lie above 0 Hz and below half the sample rate (%g Hz).", fc,
                   fs / 2);
  const double a = BWWarped(fc, fs);
  if (!std::isfinite(a))
    return FormatC("The cut-off frequency %g Hz is too large to compute the filter's coefficients.", fc);
  if (!ClearOfUnitCircle(a, order / 2, 1))
    return FormatC(
        "The cut-off frequency %g Hz lies too near 0 Hz or half the sample rate (%g Hz): the filter's poles would "
        "lie on the unit circle.",
        fc, fs / 2);
  return {};
}

std::string BWBandDesignProblem(int order, double fs, double f1, double f2) {
  if (order < 4 || order % 4 != 0)
    return FormatC("The band-pass and band-stop order must be a multiple of 4 (it is %d).", order);
  if (std::string problem = RateProblem(fs); !problem.empty()) return problem;
  if (!(f2 > 0 && f2 < f1 && f1 < fs / 2))
    return FormatC(
        "The band edges must lie above 0 Hz and below half the sample rate (%g Hz), the upper edge above the "
        "lower one (the upper edge is %g Hz, the lower %g Hz).",
        fs / 2, f1, f2);
  const double a = BWBandCentre(f1, f2, fs), b = BWWarped(f1 - f2, fs);
  if (!std::isfinite(a) || !std::isfinite(b))
    return FormatC("The band edges %g Hz and %g Hz are too large to compute the filter's coefficients.", f1, f2);
  if (!ClearOfUnitCircle(b, order / 4, std::min((1 - a) * (1 - a), (1 + a) * (1 + a))))
    return FormatC(
        "The band edges %g Hz and %g Hz lie too near each other, 0 Hz or half the sample rate (%g Hz): the filter's "
        "poles would lie on the unit circle.",
        f1, f2, fs / 2);
  return {};
}
