#include "sleep/viewer/EpochTime.h"

#include <cstdint>

std::string EpochTimeText(int epoch, int epochSeconds) {
  const int64_t t = int64_t(epoch) * epochSeconds;
  return std::to_string(t / 86400) + " Day " + std::to_string(t / 3600 % 24) + " Hour " +
         std::to_string(t / 60 % 60) + " Mim " + std::to_string(t % 60) + " Sec";
}
