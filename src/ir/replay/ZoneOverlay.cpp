/*
 * Scales zones by 0.1 from mm to chart cm and maps their corners to pixel rectangles, adding
 * labels according to the style.
 */
#include "ir/replay/ZoneOverlay.h"

#include "ir/model/Region.h"

namespace {

TPixelRect ZoneRect(const TRegion& zone, const TCageMap& map) {
  const TPixel a = map(zone.X0 * 0.1, zone.Y0 * 0.1), b = map(zone.X1 * 0.1, zone.Y1 * 0.1);
  return {a.X, a.Y, b.X, b.Y};
}

}  // namespace

TZoneOverlay ZoneOverlay(const std::vector<TRegion>& zones, TZoneOverlayStyle style, const TCageMap& map) {
  TZoneOverlay overlay;
  // Only the first zone is used, hatched and without a label; with no zones the overlay is hatched
  // with no rectangles.
  if (style == TZoneOverlayStyle::DarkBox) {
    overlay.Hatched = true;
    if (!zones.empty()) overlay.Rects.push_back(ZoneRect(zones.front(), map));
    return overlay;
  }
  for (size_t k = 0; k < zones.size(); ++k) {
    const TPixelRect r = ZoneRect(zones[k], map);
    overlay.Rects.push_back(r);
    // The centre is the corners' mean truncated toward zero, as integer division gives it.
    const int cx = (r.X0 + r.X1) / 2, cy = (r.Y0 + r.Y1) / 2;
    if (style == TZoneOverlayStyle::Names) overlay.Labels.push_back({cx - 60, cy - 30, zones[k].Name});
    // Numbers count from 1, so the zone at index 0 is labelled "1".
    if (style == TZoneOverlayStyle::Numbers) overlay.Labels.push_back({cx - 12, cy - 10, std::to_string(k + 1)});
  }
  return overlay;
}
