/*
 * Declares the engine that turns QPainter drawing into records of a TMetafileWriter it holds by
 * reference. It keeps the painter's current pen, brush, font and transform. For the pen, brush and
 * font it also keeps the spec and object slot last selected, so repeated drawings with an
 * unchanged look create no new objects.
 */
#pragma once

#include "platform/metafile/MetafileWriter.h"

#include <QBrush>
#include <QFont>
#include <QPaintEngine>
#include <QPen>
#include <QTransform>

#include <optional>

// Turns what a QPainter draws into metafile records. Pens, brushes and fonts
// become metafile objects only when a drawing needs them. Pictures (pixmaps and
// images) have no record here and are left out: the charts draw none.
class TMetafilePaintEngine : public QPaintEngine {
 public:
  explicit TMetafilePaintEngine(TMetafileWriter& writer);

  bool begin(QPaintDevice* device) override;
  bool end() override;
  void updateState(const QPaintEngineState& state) override;
  Type type() const override { return QPaintEngine::User; }

  void drawLines(const QLineF* lines, int lineCount) override;
  void drawRects(const QRectF* rects, int rectCount) override;
  void drawEllipse(const QRectF& rect) override;
  void drawPath(const QPainterPath& path) override;
  void drawPoints(const QPointF* points, int pointCount) override;
  void drawPolygon(const QPointF* points, int pointCount, PolygonDrawMode mode) override;
  void drawTextItem(const QPointF& p, const QTextItem& textItem) override;
  // The empty bodies drop pixmaps and images.
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

  using QPaintEngine::drawLines;
  using QPaintEngine::drawRects;
  using QPaintEngine::drawEllipse;
  using QPaintEngine::drawPoints;
  using QPaintEngine::drawPolygon;

 private:
  struct TPenSpec {
    int Style, Width;
    uint32_t Color;
    bool operator==(const TPenSpec&) const = default;
  };
  struct TBrushSpec {
    int Style, Hatch;
    uint32_t Color;
    bool operator==(const TBrushSpec&) const = default;
  };
  // Spec_ stays empty and Slot stays -1 until the first selection. After that, Slot holds the
  // value that CreatePen, CreateBrush or CreateFont returned.
  template <typename Spec>
  struct TSelected {
    std::optional<Spec> Spec_;
    int Slot = -1;
  };

  QPoint Map(const QPointF& p) const;
  bool IsAxisAligned() const;
  void UsePen(bool outline);
  void UseBrush(bool fill);
  void UseFont(const QFont& font);
  void UseTextColor();
  void Replace(int& slot, int newSlot);
  void ApplyClip(const QPaintEngineState& state);
  void EndClip();

  // The paint device owns this writer and declares it before the engine, so it outlives the
  // engine.
  TMetafileWriter& writer_;
  QPen pen_;
  QBrush brush_;
  QFont font_;
  QTransform transform_;
  TSelected<TPenSpec> pen_selected_;
  TSelected<TBrushSpec> brush_selected_;
  TSelected<TMetafileWriter::TFontSpec> font_selected_;
  // Empty until first used, so the first text always writes a colour; fill_mode_ likewise makes
  // the first filled polygon write its mode.
  std::optional<uint32_t> text_color_;
  std::optional<int> fill_mode_;
  bool clipping_ = false;
  // Slots replaced while clipping_ is true, deleted by EndClip.
  std::vector<int> deferred_deletes_;
};
