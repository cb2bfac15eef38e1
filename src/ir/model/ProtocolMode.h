#pragma once

#include <string>

// Which mode radio button a header's protocol code checks.
enum class TProtocolRadio { None, Locomotion, Social, LightDark };

// What the locomotion window does for a header's protocol code.
struct TProtocolMode {
  bool SetsZoneGrid = false;
  int ZoneCols = 0, ZoneRows = 0;
  TProtocolRadio Radio = TProtocolRadio::None;
  bool ShowsFreezing = false;  // "TONE": fear conditioning
};

TProtocolMode ProtocolModeFor(const std::string& protocol);
