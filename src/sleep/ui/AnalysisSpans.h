#pragma once

#include "common/LengthParts.h"

#include <array>
#include <cstdint>

class TDurationUpDown;

// The sleep windows' recording length, analysis delay and analysis length: a
// typed span named prefix + "Span" whose fields count what is typed when the
// user is done with them.
TDurationUpDown* NewTypedSpan(const char* prefix, std::array<int16_t, 4> maxima, const char* holds,
                              int secondStep = 1);

// The span as its fields show it: the scores keep the parts as entered.
TLengthParts SpanParts(const TDurationUpDown& span);
