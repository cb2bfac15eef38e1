#pragma once

#include <cstdint>
#include <vector>

// The viewer's converted signal, written over samples (as many values as both
// vectors hold): the movement in the signal, |r[i] - r[i - 4]|; the first four
// values compare with the first sample (0 for the first itself).
void ShowConvertedSignal(const std::vector<int8_t>& raw, std::vector<float>& samples);
