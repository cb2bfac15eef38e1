/*
 * Maps a header's protocol code to a zone grid, a radio button and freezing display. Any other
 * code, including an empty one, gets the defaults.
 */
#include "ir/model/ProtocolMode.h"

TProtocolMode ProtocolModeFor(const std::string& p) {
  if (p == "LOCO") return {true, 3, 3, TProtocolRadio::Locomotion, false};
  if (p == "SLEP") return {true, 3, 3, TProtocolRadio::None, false};
  if (p == "SOCI") return {true, 4, 1, TProtocolRadio::Social, false};
  if (p == "STPH") return {true, 2, 1, TProtocolRadio::None, false};
  if (p == "LIGH") return {true, 2, 1, TProtocolRadio::LightDark, false};
  if (p == "TONE") return {false, 0, 0, TProtocolRadio::None, true};
  return {};
}
