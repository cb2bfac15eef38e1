#pragma once

#include <string>

// Why a Butterworth design cannot be built, or "" when it can. A design
// outside these limits has poles on or outside the unit circle (its output
// grows without bound), coefficients that are not numbers, or silently has
// another order than asked for. The poles must also lie clear of the circle
// by more than the coefficients' rounding can blur: a cut-off or band edge
// that near 0 Hz or half the sample rate rounds them onto the circle.

// Low-pass and high-pass: an even order of at least 2 and
// 0 < fc < fs / 2.
std::string BWDesignProblem(int order, double fs, double fc);

// Band-pass and band-stop: an order that is a multiple of 4 and
// 0 < f2 < f1 < fs / 2, f1 being the upper band edge and f2 the lower.
std::string BWBandDesignProblem(int order, double fs, double f1, double f2);
