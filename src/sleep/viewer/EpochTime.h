#pragma once

#include <string>

// The start of an epoch as the viewer shows it: "0 Day 1 Hour 5 Mim 30 Sec".
std::string EpochTimeText(int epoch, int epochSeconds);
