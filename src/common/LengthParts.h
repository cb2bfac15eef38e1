#pragma once

#include "common/Duration.h"

// A length as the sleep and water-lick windows keep it: int fields, since
// their recordings and up-down rows never hold more seconds than an int.
struct TLengthParts {
  int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
};

TLengthParts SplitLength(int seconds);
