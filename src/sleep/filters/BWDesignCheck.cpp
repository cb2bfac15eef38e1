/*
 * Checks the order, sample rate and cut-off or band edges of a low-pass, high-pass, band-pass or
 * band-stop design, returning the first problem found as a sentence, or an empty string when all
 * hold.
 */
#include "sleep/filters/BWDesignCheck.h"

#include "common/NumberText.h"

#include <cmath>

namespace {

std::string RateProblem(double fs) {
  return std::isfinite(fs) && fs > 0 ? std::string() : FormatC("The sample rate must be above 0 Hz (it is %g Hz).", fs);
}

}  // namespace

std::string BWDesignProblem(int order, double fs, double fc) {
  if (order < 2 || order % 2 != 0)
    return FormatC("The low-pass and high-pass order must be an even number from 2 up (it is %d).", order);
  if (std::string problem = RateProblem(fs); !problem.empty()) return problem;
  // Written as a negation so that a NaN cut-off fails too; with fs 100, fc must lie strictly
  // between 0 and 50.
  if (!(fc > 0 && fc < fs / 2))
    return FormatC("The cut-off frequency %g Hz must lie above 0 Hz and below half the sample rate (%g Hz).", fc,
                   fs / 2);
  return {};
}

std::string BWBandDesignProblem(int order, double fs, double f1, double f2) {
  if (order < 4 || order % 4 != 0)
    return FormatC("The band-pass and band-stop order must be a multiple of 4 (it is %d).", order);
  if (std::string problem = RateProblem(fs); !problem.empty()) return problem;
  // f1 is the upper edge and f2 the lower: with fs 200, f2 10 and f1 40 pass, f1 100 does not.
  if (!(f2 > 0 && f2 < f1 && f1 < fs / 2))
    return FormatC(
        "The band edges must lie above 0 Hz and below half the sample rate (%g Hz), the upper edge above the "
        "lower one (the upper edge is %g Hz, the lower %g Hz).",
        fs / 2, f1, f2);
  return {};
}
