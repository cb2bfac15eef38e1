/*
 * Draws through TMetafilePaintDevice with a QPainter and reads the resulting bytes back with
 * ReadWmf. Each test then checks the file's structure, size and units, and the parameters of
 * chosen records. The constants name the record functions the tests look up, while other codes
 * appear inline. Object bookkeeping across pen changes and clipping is checked with ObjectError,
 * and a save to a folder that does not exist must raise EPlatformError.
 */
#include "platform/Application.h"
#include "platform/metafile/MetafilePaintDevice.h"
#include "platform/metafile/WmfReader.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr uint16_t CreatePen = 0x02FA, CreateBrush = 0x02FC, CreateFont = 0x02FB, Rectangle = 0x041B,
                   Ellipse = 0x0418, MoveTo = 0x0214, LineTo = 0x0213, Polyline = 0x0325, Polygon = 0x0324;

TWmfFile Draw(QSize size, const std::function<void(QPainter&)>& draw) {
  TMetafilePaintDevice device(size);
  {
    // The inner scope destroys the painter, so painting has ended before Bytes is read.
    QPainter painter(&device);
    draw(painter);
  }
  return ReadWmf(device.Bytes());
}

}  // namespace

TEST(Metafile, EmptyDrawingIsAWellFormedFileOfItsSize) {
  const TWmfFile file = Draw({320, 200}, [](QPainter&) {});
  ASSERT_EQ(file.Error, "");
  EXPECT_EQ(file.Width, 320);
  EXPECT_EQ(file.Height, 200);
  EXPECT_EQ(file.Inch, 96);
}

TEST(Metafile, KnownDrawingGivesItsRecords) {
  const TWmfFile file = Draw({200, 100}, [](QPainter& p) {
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.setBrush(QColor(0, 0, 255));
    p.drawRect(QRect(10, 10, 50, 30));
    p.drawEllipse(QRect(70, 10, 20, 20));
    p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    p.drawPolygon(QPolygon({QPoint(100, 10), QPoint(120, 10), QPoint(110, 30)}));
    p.drawLine(0, 90, 199, 90);
    p.drawPolyline(QPolygon({QPoint(1, 1), QPoint(5, 9), QPoint(9, 1)}));
    QFont font("Arial");
    font.setPointSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(20, 80, "Hello");
  });
  ASSERT_EQ(file.Error, "");

  const auto pens = file.Of(CreatePen);
  ASSERT_EQ(pens.size(), 1u);
  EXPECT_EQ(pens[0].Param(0), 0);  // solid
  EXPECT_EQ(pens[0].Param(1), 2);  // width
  EXPECT_EQ(pens[0].Long(3), 0x000000FFu);  // red as 0x00BBGGRR

  const auto brushes = file.Of(CreateBrush);
  // There are two brushes because the second setBrush replaces the solid brush with a hatched one.
  ASSERT_EQ(brushes.size(), 2u);
  EXPECT_EQ(brushes[0].Param(0), 0);
  EXPECT_EQ(brushes[0].Long(1), 0x00FF0000u);  // blue
  EXPECT_EQ(brushes[1].Param(0), 2);  // hatched
  EXPECT_EQ(brushes[1].Param(3), 5);  // diagonal cross

  // bottom, right, top, left with exclusive right and bottom
  const auto rects = file.Of(Rectangle);
  ASSERT_EQ(rects.size(), 1u);
  // QRect(10, 10, 50, 30) drawn with a pen is stored as 10 + 30 + 1 = 41 and 10 + 50 + 1 = 61; the
  // ellipse gives 10 + 20 + 1 = 31 and 70 + 20 + 1 = 91.
  EXPECT_EQ(rects[0].Params, (std::vector<uint16_t>{41, 61, 10, 10}));
  ASSERT_EQ(file.Of(Ellipse).size(), 1u);
  EXPECT_EQ(file.Of(Ellipse)[0].Params, (std::vector<uint16_t>{31, 91, 10, 70}));

  const auto polygons = file.Of(Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // Polygon and Polyline records start with the point count, followed by x, y pairs.
  EXPECT_EQ(polygons[0].Params, (std::vector<uint16_t>{3, 100, 10, 120, 10, 110, 30}));
  ASSERT_EQ(file.Of(MoveTo).size(), 1u);
  EXPECT_EQ(file.Of(MoveTo)[0].Params, (std::vector<uint16_t>{90, 0}));  // y, x
  EXPECT_EQ(file.Of(LineTo)[0].Params, (std::vector<uint16_t>{90, 199}));
  ASSERT_EQ(file.Of(Polyline).size(), 1u);
  EXPECT_EQ(file.Of(Polyline)[0].Params, (std::vector<uint16_t>{3, 1, 1, 5, 9, 9, 1}));

  const auto fonts = file.Of(CreateFont);
  ASSERT_EQ(fonts.size(), 1u);
  // 12 × 96 / 72 = 16, stored as a negative value.
  EXPECT_EQ(fonts[0].Param(0), -16);  // 12 points at 96 units per inch
  EXPECT_EQ(fonts[0].Param(4), 700);
  EXPECT_EQ(fonts[0].Bytes(9, 6), QByteArray("Arial\0", 6));
  ASSERT_EQ(file.Texts().size(), 1u);
  EXPECT_EQ(file.Texts()[0], "Hello");
  const auto text = file.Of(0x0A32)[0];
  EXPECT_EQ(text.Param(0), 80);  // y of the baseline
  EXPECT_EQ(text.Param(1), 20);
  EXPECT_GE(file.Objects, 3);
}

TEST(Metafile, RotatedTextTurnsTheFontAndFarPointsAreClamped) {
  const TWmfFile file = Draw({100, 100}, [](QPainter& p) {
    p.save();
    p.translate(50, 50);
    p.rotate(-90);
    p.drawText(0, 0, "Up");
    p.restore();
    p.drawLine(QPointF(0, 0), QPointF(1e7, -1e7));
  });
  ASSERT_EQ(file.Error, "");
  ASSERT_EQ(file.Of(CreateFont).size(), 1u);
  EXPECT_EQ(file.Of(CreateFont)[0].Param(2), 900);  // escapement: a quarter turn counter-clockwise
  // The line end (1e7, -1e7) is clamped to 16 bits: y becomes -32768, stored as 0x8000, and x
  // becomes 32767.
  EXPECT_EQ(file.Of(LineTo)[0].Params, (std::vector<uint16_t>{0x8000, 0x7FFF}));
}

TEST(Metafile, ReplacedObjectsAreDeletedAndSlotsReused) {
  const TWmfFile file = Draw({100, 100}, [](QPainter& p) {
    for (int i = 0; i < 20; ++i) {
      p.setPen(QColor(i, 0, 0));
      p.drawLine(0, i, 10, i);
    }
  });
  ASSERT_EQ(file.Error, "");
  EXPECT_EQ(file.ObjectError(), "");
  EXPECT_EQ(file.Of(CreatePen).size(), 20u);
  // Twenty creations fit in at most two slots because each old pen is deleted once it is replaced;
  // ObjectError confirms that every selection hits a live slot.
  EXPECT_EQ(file.Of(0x01F0).size(), 20u);  // every pen deleted again, the last at the end
  EXPECT_LE(file.Objects, 2);
}

TEST(Metafile, ObjectsReplacedInsideAClipLiveUntilItIsRestored) {
  const TWmfFile file = Draw({100, 100}, [](QPainter& p) {
    p.setPen(Qt::red);
    p.drawLine(0, 0, 5, 5);
    p.setClipRect(QRect(10, 10, 50, 50));
    p.setPen(Qt::blue);
    p.drawLine(0, 0, 5, 5);
    p.setPen(Qt::green);
    p.drawLine(0, 0, 5, 5);
    p.setClipping(false);
    p.drawLine(0, 0, 5, 5);
  });
  ASSERT_EQ(file.Error, "");
  EXPECT_EQ(file.ObjectError(), "");
  ASSERT_EQ(file.Of(0x0416).size(), 1u);
  // The clip uses the same bottom, right, top, left order as Rectangle, with 10 + 50 = 60 as the
  // exclusive ends.
  EXPECT_EQ(file.Of(0x0416)[0].Params, (std::vector<uint16_t>{60, 60, 10, 10}));
  EXPECT_EQ(file.Of(0x001E).size(), 1u);
  // There is one save and one restore. The blue and green pens made inside the saved state must
  // stay live until the restore, and ObjectError checks this.
  EXPECT_EQ(file.Of(0x0127).size(), 1u);
}

TEST(Metafile, WriteFailureRaisesThePlatformError) {
  TMetafilePaintDevice device({10, 10});
  QTemporaryDir dir;
  // The folders named in the path do not exist, so the write fails.
  EXPECT_THROW(device.Save(dir.path() + "/missing/folder/chart.wmf"), EPlatformError);
}
