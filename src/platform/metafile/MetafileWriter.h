#pragma once

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <cstdint>
#include <vector>

// Builds a placeable Windows Metafile record by record. Coordinates are logical
// units (one per pixel of the drawing); values outside the 16-bit range are
// clamped, since the format cannot hold them.
class TMetafileWriter {
 public:
  // Record function numbers of the records written here.
  enum TFunction : uint16_t {
    EndOfFile = 0x0000,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    SaveDC = 0x001E,
    RestoreDC = 0x0127,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    SetTextColor = 0x0209,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    IntersectClipRect = 0x0416,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    SetPixel = 0x041F,
    Polygon = 0x0324,
    Polyline = 0x0325,
    PolyPolygon = 0x0538,
    CreatePenIndirect = 0x02FA,
    CreateFontIndirect = 0x02FB,
    CreateBrushIndirect = 0x02FC,
    ExtTextOut = 0x0A32,
  };

  static constexpr uint32_t PlaceableKey = 0x9AC6CDD7u;
  static constexpr int PlaceableHeaderBytes = 22;
  static constexpr int HeaderBytes = 18;

  // The logical font of a font record.
  struct TFontSpec {
    int Height = 0;       // negative: character height in logical units
    int Escapement = 0;   // tenths of a degree, counter-clockwise
    int Weight = 400;
    bool Italic = false, Underline = false, StrikeOut = false;
    QString FaceName;
    bool operator==(const TFontSpec&) const = default;
  };

  void Write(TFunction function, const std::vector<int>& params);
  void WriteBkMode(int mode) { Write(SetBkMode, {mode}); }
  void WriteTextAlign(int align) { Write(SetTextAlign, {align}); }
  void WritePolyFillMode(int mode) { Write(SetPolyFillMode, {mode}); }
  void WriteWindow(const QRect& bounds);
  void WriteTextColor(uint32_t colorRef);
  void WriteMoveTo(QPoint p) { Write(MoveTo, {p.y(), p.x()}); }
  void WriteLineTo(QPoint p) { Write(LineTo, {p.y(), p.x()}); }
  void WritePixel(QPoint p, uint32_t colorRef);
  void WriteRectangle(const QRect& r);
  void WriteEllipse(const QRect& r);
  void WriteIntersectClipRect(const QRect& r);
  void WritePoly(TFunction function, const QVector<QPoint>& points);
  void WritePolyPolygon(const QVector<QVector<QPoint>>& polygons);
  void WriteExtTextOut(QPoint p, const QByteArray& text);

  // Object records: Create* puts the object into the lowest free slot of the
  // player's object table and returns that slot.
  int CreatePen(int style, int width, uint32_t colorRef);
  int CreateBrush(int style, uint32_t colorRef, int hatch);
  int CreateFont(const TFontSpec& font);
  void Select(int slot) { Write(SelectObject, {slot}); }
  void Delete(int slot);

  // The whole file: placeable header, metafile header, the records and the end record.
  QByteArray Finish(const QRect& bounds, int unitsPerInch) const;

 private:
  int TakeSlot();
  void WriteRecord(TFunction function, const std::vector<uint16_t>& words);

  QByteArray records_;
  uint32_t largestRecordWords_ = 3;
  std::vector<bool> usedSlots_;
};

// Windows COLORREF (0x00BBGGRR) of an RGB value.
uint32_t ColorRefOf(uint32_t rgb);
