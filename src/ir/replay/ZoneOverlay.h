#pragma once

#include <string>
#include <vector>

#include "ir/replay/CageMap.h"

struct TRegion;

// How the zones of the analysis mode are shown on the cage drawing.
enum class TZoneOverlayStyle {
  Numbers,   // locomotion: each zone's outline and its number
  Names,     // social test: each zone's outline and its name
  DarkBox,   // light-dark box: zone 0, the dark box, hatched; nothing else
  Outlines,  // any other mode: the outlines alone
};

struct TZoneLabel {
  int X = 0, Y = 0;  // top left corner of the text
  std::string Text;
  bool operator==(const TZoneLabel&) const = default;
};

struct TZoneOverlay {
  bool Hatched = false;  // the rectangles are filled black with a diagonal cross hatch
  std::vector<TPixelRect> Rects;
  std::vector<TZoneLabel> Labels;  // drawn in yellow at 24 points
};

// Zones are held in mm; the cage chart shows cm.
TZoneOverlay ZoneOverlay(const std::vector<TRegion>& zones, TZoneOverlayStyle style, const TCageMap& map);
