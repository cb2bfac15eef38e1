/*
 * Turns QPainter calls into metafile records through the writer it was given. updateState only
 * stores the painter's pen, brush, font and transform. Each drawing then selects a matching pen,
 * brush or font object, creating one only when the wanted spec differs from the one selected last
 * and deleting the one it replaces. Clipping is one saved device state narrowed by intersected
 * rectangles, and ending it restores that state and reselects the current objects. begin writes
 * the window and the text settings, and end closes any clip and deletes the objects still
 * selected.
 */
#include "platform/metafile/MetafilePaintEngine.h"

#include <QPaintDevice>
#include <QPainterPath>

#include <cmath>
#include <utility>

namespace {

// Values of the metafile format.
constexpr int PenSolid = 0, PenDash = 1, PenDot = 2, PenDashDot = 3, PenDashDotDot = 4, PenNull = 5;
constexpr int BrushSolid = 0, BrushNull = 1, BrushHatched = 2;
constexpr int Transparent = 1, TextAlignBaseline = 24;
constexpr int Alternate = 1, Winding = 2;

// Custom dash patterns and any other style fall back to solid.
int PenStyleOf(Qt::PenStyle style) {
  switch (style) {
    case Qt::NoPen: return PenNull;
    case Qt::DashLine: return PenDash;
    case Qt::DotLine: return PenDot;
    case Qt::DashDotLine: return PenDashDot;
    case Qt::DashDotDotLine: return PenDashDotDot;
    default: return PenSolid;
  }
}

// Hatch numbers of the format: horizontal, vertical, forward and backward diagonal, cross, diagonal cross.
std::optional<int> HatchOf(Qt::BrushStyle style) {
  // Dense, gradient and texture brushes have no hatch, so UseBrush draws them solid.
  switch (style) {
    case Qt::HorPattern: return 0;
    case Qt::VerPattern: return 1;
    case Qt::FDiagPattern: return 2;
    case Qt::BDiagPattern: return 3;
    case Qt::CrossPattern: return 4;
    case Qt::DiagCrossPattern: return 5;
    default: return std::nullopt;
  }
}

}  // namespace

TMetafilePaintEngine::TMetafilePaintEngine(TMetafileWriter& writer)
    : QPaintEngine(QPaintEngine::AllFeatures), writer_(writer) {}

bool TMetafilePaintEngine::begin(QPaintDevice* device) {
  // The window is the device's pixel size. The transparent background leaves the area behind text
  // and hatches unpainted, and baseline alignment matches QPainter, whose text position is the
  // baseline point passed to drawTextItem.
  writer_.WriteWindow(QRect(0, 0, device->width(), device->height()));
  writer_.WriteBkMode(Transparent);
  writer_.WriteTextAlign(TextAlignBaseline);
  setActive(true);
  return true;
}

bool TMetafilePaintEngine::end() {
  // Ending the clip first restores the saved state and deletes the deferred objects. std::exchange
  // then leaves every slot at -1, so each object is deleted only once.
  EndClip();
  for (int* slot : {&pen_selected_.Slot, &brush_selected_.Slot, &font_selected_.Slot})
    if (*slot >= 0) writer_.Delete(std::exchange(*slot, -1));
  setActive(false);
  return true;
}

void TMetafilePaintEngine::updateState(const QPaintEngineState& state) {
  const auto flags = state.state();
  // Pen, brush and font changes are only stored and are written when a drawing needs them; a clip
  // change is written at once.
  if (flags & DirtyPen) pen_ = state.pen();
  if (flags & DirtyBrush) brush_ = state.brush();
  if (flags & DirtyFont) font_ = state.font();
  if (flags & DirtyTransform) transform_ = state.transform();
  if (flags & (DirtyClipRegion | DirtyClipPath | DirtyClipEnabled)) ApplyClip(state);
}

QPoint TMetafilePaintEngine::Map(const QPointF& p) const {
  // Each coordinate is clamped to the signed 16-bit range and then rounded: an x of 40000 becomes
  // 32767, and 2.5 becomes 3.
  const QPointF mapped = transform_.map(p);
  return {static_cast<int>(std::lround(std::clamp(mapped.x(), -32768.0, 32767.0))),
          static_cast<int>(std::lround(std::clamp(mapped.y(), -32768.0, 32767.0)))};
}

bool TMetafilePaintEngine::IsAxisAligned() const {
  // TxNone, TxTranslate and TxScale keep rectangles axis-aligned, so a rectangle or ellipse record
  // can hold them; rotation, shear or projection cannot.
  return transform_.type() <= QTransform::TxScale;
}

// A replaced object is deleted after its successor is selected; inside a saved
// clipping state it must live until the state is restored, because restoring
// selects it again.
void TMetafilePaintEngine::Replace(int& slot, int newSlot) {
  writer_.Select(newSlot);
  if (slot >= 0) {
    if (clipping_)
      deferred_deletes_.push_back(slot);
    else
      writer_.Delete(slot);
  }
  slot = newSlot;
}

void TMetafilePaintEngine::UsePen(bool outline) {
  TPenSpec spec{PenNull, 1, 0};
  if (outline && pen_.style() != Qt::NoPen && pen_.color().alpha() > 0) {
    // The square root of the determinant is the mean scale. Scaling by 2 on both axes gives 2, so
    // a 1.5 pixel pen becomes 3. Cosmetic pens keep their width, and no pen gets thinner than 1.
    const double scale = std::sqrt(std::abs(transform_.determinant()));
    spec = {PenStyleOf(pen_.style()),
            std::max(1, static_cast<int>(std::lround(pen_.widthF() * (pen_.isCosmetic() ? 1 : scale)))),
            ColorRefOf(pen_.color().rgb())};
  }
  // An unchanged spec reuses the selected object. The spec is empty until the first call, so that
  // call always creates one.
  if (pen_selected_.Spec_ == spec) return;
  Replace(pen_selected_.Slot, writer_.CreatePen(spec.Style, spec.Width, spec.Color));
  pen_selected_.Spec_ = spec;
}

void TMetafilePaintEngine::UseBrush(bool fill) {
  TBrushSpec spec{BrushNull, 0, 0};
  if (fill && brush_.style() != Qt::NoBrush && brush_.color().alpha() > 0) {
    const auto hatch = HatchOf(brush_.style());
    spec = {hatch ? BrushHatched : BrushSolid, hatch.value_or(0), ColorRefOf(brush_.color().rgb())};
  }
  if (brush_selected_.Spec_ == spec) return;
  Replace(brush_selected_.Slot, writer_.CreateBrush(spec.Style, spec.Color, spec.Hatch));
  brush_selected_.Spec_ = spec;
}

void TMetafilePaintEngine::UseFont(const QFont& font) {
  const double pixels = font.pixelSize() > 0
                            ? font.pixelSize()
                            : font.pointSizeF() * paintDevice()->logicalDpiY() / 72.0;
  const double scale = std::sqrt(std::abs(transform_.determinant()));
  const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180.0 / M_PI;
  TMetafileWriter::TFontSpec spec;
  spec.Height = -std::max(1, static_cast<int>(std::lround(pixels * scale)));
  // Escapement is in tenths of a degree, with the angle negated because y grows downward. As atan2
  // gives -180 to 180, the sum lies between 1800 and 5400 before the modulo; a 90 degree rotation
  // gives 2700.
  spec.Escapement = static_cast<int>(std::lround(-angle * 10.0 + 3600.0)) % 3600;
  spec.Weight = font.bold() ? 700 : 400;
  spec.Italic = font.italic();
  spec.Underline = font.underline();
  spec.StrikeOut = font.strikeOut();
  spec.FaceName = font.family();
  if (font_selected_.Spec_ == spec) return;
  Replace(font_selected_.Slot, writer_.CreateFont(spec));
  font_selected_.Spec_ = spec;
}

void TMetafilePaintEngine::UseTextColor() {
  const uint32_t color = ColorRefOf(pen_.color().rgb());
  if (text_color_ == color) return;
  writer_.WriteTextColor(color);
  text_color_ = color;
}

void TMetafilePaintEngine::EndClip() {
  if (!clipping_) return;
  // RestoreDC with -1 pops the one state ApplyClip saved, removing every clip rectangle
  // intersected since.
  writer_.Write(TMetafileWriter::RestoreDC, {-1});
  clipping_ = false;
  // Restoring brought back the objects selected when the state was saved:
  // select the current ones again before the replaced ones go.
  for (int slot : {pen_selected_.Slot, brush_selected_.Slot, font_selected_.Slot})
    if (slot >= 0) writer_.Select(slot);
  for (int slot : deferred_deletes_) writer_.Delete(slot);
  deferred_deletes_.clear();
}

void TMetafilePaintEngine::ApplyClip(const QPaintEngineState& state) {
  const bool enabled = state.isClipEnabled() && state.clipOperation() != Qt::NoClip;
  // Disabling or replacing the clip drops the saved state, while an intersecting clip keeps it and
  // narrows it further. Only the bounding rectangle of a path or region is used, so a
  // non-rectangular clip clips to its bounds.
  if (!enabled || state.clipOperation() == Qt::ReplaceClip) EndClip();
  if (!enabled) return;
  const QRectF area = (state.state() & DirtyClipPath) ? state.clipPath().boundingRect()
                                                      : QRectF(state.clipRegion().boundingRect());
  if (!clipping_) {
    writer_.Write(TMetafileWriter::SaveDC, {});
    clipping_ = true;
  }
  writer_.WriteIntersectClipRect(transform_.mapRect(area).toAlignedRect());
}

void TMetafilePaintEngine::drawLines(const QLineF* lines, int lineCount) {
  UsePen(true);
  for (int i = 0; i < lineCount; ++i) {
    writer_.WriteMoveTo(Map(lines[i].p1()));
    writer_.WriteLineTo(Map(lines[i].p2()));
  }
}

void TMetafilePaintEngine::drawRects(const QRectF* rects, int rectCount) {
  for (int i = 0; i < rectCount; ++i) {
    if (!IsAxisAligned()) {
      // The base class draws a rotated or sheared rectangle as a path or polygon, which comes back
      // to drawPath or drawPolygon here with each point mapped.
      QPaintEngine::drawRects(&rects[i], 1);
      continue;
    }
    UsePen(true);
    UseBrush(true);
    writer_.WriteRectangle(QRect(Map(rects[i].topLeft()), Map(rects[i].bottomRight())));
  }
}

void TMetafilePaintEngine::drawEllipse(const QRectF& rect) {
  if (!IsAxisAligned()) {
    QPaintEngine::drawEllipse(rect);
    return;
  }
  UsePen(true);
  UseBrush(true);
  writer_.WriteEllipse(QRect(Map(rect.topLeft()), Map(rect.bottomRight())));
}

void TMetafilePaintEngine::drawPath(const QPainterPath& path) {
  const auto subpaths = path.toSubpathPolygons();
  // Filling depends on the brush style alone. Subpaths with fewer than two points are dropped, and
  // a path with none left draws nothing.
  const bool fill = brush_.style() != Qt::NoBrush;
  QVector<QVector<QPoint>> polygons;
  for (const QPolygonF& subpath : subpaths) {
    QVector<QPoint> points;
    points.reserve(subpath.size());
    for (const QPointF& p : subpath) points.push_back(Map(p));
    if (points.size() >= 2) polygons.push_back(points);
  }
  if (polygons.isEmpty()) return;
  UsePen(true);
  if (!fill) {
    for (const auto& polyline : polygons) writer_.WritePoly(TMetafileWriter::Polyline, polyline);
    return;
  }
  UseBrush(true);
  const int mode = path.fillRule() == Qt::WindingFill ? Winding : Alternate;
  // The fill mode is written only when it changes; the assignment records the new mode and yields
  // the value written.
  if (fill_mode_ != mode) writer_.WritePolyFillMode(*(fill_mode_ = mode));
  writer_.WritePolyPolygon(polygons);
}

void TMetafilePaintEngine::drawPoints(const QPointF* points, int pointCount) {
  // Points become pixel records in the pen's colour, with no pen object and without the pen's
  // width.
  const uint32_t color = ColorRefOf(pen_.color().rgb());
  for (int i = 0; i < pointCount; ++i) writer_.WritePixel(Map(points[i]), color);
}

void TMetafilePaintEngine::drawPolygon(const QPointF* points, int pointCount,
                                       PolygonDrawMode mode) {
  QVector<QPoint> mapped;
  mapped.reserve(pointCount);
  for (int i = 0; i < pointCount; ++i) mapped.push_back(Map(points[i]));
  UsePen(true);
  if (mode == PolylineMode) {
    writer_.WritePoly(TMetafileWriter::Polyline, mapped);
    return;
  }
  UseBrush(true);
  const int fillMode = mode == WindingMode ? Winding : Alternate;
  if (fill_mode_ != fillMode) writer_.WritePolyFillMode(*(fill_mode_ = fillMode));
  writer_.WritePoly(TMetafileWriter::Polygon, mapped);
}

void TMetafilePaintEngine::drawTextItem(const QPointF& p, const QTextItem& textItem) {
  UseFont(textItem.font());
  UseTextColor();
  // The font comes from the text item. Text is written as Latin-1, so characters outside it become
  // question marks.
  writer_.WriteExtTextOut(Map(p), textItem.text().toLatin1());
}
