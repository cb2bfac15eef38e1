/*
 * Tests TChart, its axes and series as drawn on screen and into images, SVG and Windows metafiles.
 * Most tests use ChartFixture, a 400 x 300 chart with axes fixed at 0..100 and 0..50, so pixel
 * positions are predictable. Metafiles are saved into a temporary folder and parsed back with
 * ReadWmf, so their records, sizes and texts can be checked. Drawing and label callbacks are
 * checked in every output, and an export must lay the chart out at its own size and then give back
 * the screen conversions.
 */
#include "fixtures/FullDisk.h"
#include "platform/Application.h"
#include "platform/chart/BarSeries.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartShape.h"
#include "platform/chart/LineSeries.h"
#include "platform/metafile/WmfReader.h"

#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QTime>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A chart at a known size with fixed axes 0..100 and 0..50.
struct ChartFixture : ::testing::Test {
  TChart chart;
  ChartFixture() {
    chart.resize(400, 300);
    chart.Title.Text = {"Test"};
    // With automatic scaling off, series added in a test cannot move these fixed ranges.
    chart.BottomAxis().SetAutomatic(false);
    chart.LeftAxis().SetAutomatic(false);
    chart.BottomAxis().SetMinMax(0, 100);
    chart.LeftAxis().SetMinMax(0, 50);
  }
};

// The bytes are read before dir goes out of scope and deletes the folder; a failed open is
// recorded as a failure and gives an empty array.
QByteArray MetafileOf(TChart& chart) {
  QTemporaryDir dir;
  const QString path = dir.path() + "/chart.wmf";
  chart.SaveToMetafile(path);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

// Two colours match when every channel differs by less than 40, for pixels on a drawn line where
// exact equality is not expected.
bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
         std::abs(a.blue() - b.blue()) < 40;
}

}  // namespace

TEST_F(ChartFixture, ValueToPixelAndBackOnTheScreen) {
  // The round trip may be off by 100 / 300 of a unit, one pixel's worth of value if the plot is at
  // least 300 pixels wide.
  for (double value : {0.0, 12.5, 50.0, 99.0}) {
    const int pixel = chart.BottomAxis().CalcPosValue(value);
    EXPECT_GE(pixel, 0);
    EXPECT_LT(pixel, 400);
    EXPECT_NEAR(chart.BottomAxis().CalcPosPoint(pixel), value, 100.0 / 300);
  }
  // The left axis points up; inverted, it points down.
  EXPECT_GT(chart.LeftAxis().CalcPosValue(0), chart.LeftAxis().CalcPosValue(50));
  chart.LeftAxis().Inverted = true;
  EXPECT_LT(chart.LeftAxis().CalcPosValue(0), chart.LeftAxis().CalcPosValue(50));
  // 50 / 200 likewise allows one pixel's worth on a plot at least 200 pixels high.
  EXPECT_NEAR(chart.LeftAxis().CalcPosPoint(chart.LeftAxis().CalcPosValue(10)), 10, 50.0 / 200);
}

TEST_F(ChartFixture, AfterDrawConvertsForTheExportAndItsDrawingAppearsInPngAndMetafile) {
  std::vector<int> drawnAt;
  // The callback runs on every draw and records the x it used, so its last entry tells which
  // layout the latest output had.
  chart.OnAfterDraw = [&](TChart& c, TChartCanvas& canvas) {
    const int x = c.BottomAxis().CalcPosValue(50), y = c.LeftAxis().CalcPosValue(25);
    drawnAt.push_back(x);
    canvas.SetPen(Qt::black);
    canvas.SetBrush(QColor(255, 0, 255));
    canvas.Rectangle(x - 5, y - 5, x + 5, y + 5);
    canvas.SetFontColor(Qt::blue);
    canvas.TextOut(x, y + 10, "zone 1");
  };
  const int screenX = chart.BottomAxis().CalcPosValue(50);
  const QImage image = chart.ToImage(QSize(800, 600));
  ASSERT_FALSE(drawnAt.empty());
  // Doubling the width moves the plot's middle far to the right; more than 150 pixels past the
  // screen position can only come from the 800-wide layout.
  const int exportX = drawnAt.back();
  EXPECT_GT(exportX, screenX + 150);  // laid out for 800 pixels, not 400
  EXPECT_EQ(image.pixelColor(exportX, drawnAt.empty() ? 0 : image.height() / 2).isValid(), true);
  // The square sits at (50, 25) of the export.
  bool magenta = false;
  // The square's centre lies on column exportX, so one exact magenta pixel in that column is
  // enough.
  for (int y = 0; y < image.height() && !magenta; ++y)
    magenta = image.pixelColor(exportX, y) == QColor(255, 0, 255);
  EXPECT_TRUE(magenta);
  // Back on the screen, conversions follow the screen again.
  EXPECT_EQ(chart.BottomAxis().CalcPosValue(50), screenX);

  // The metafile of the 400 x 300 chart is laid out for 800 x 600 as well.
  const TWmfFile file = ReadWmf(MetafileOf(chart));
  ASSERT_EQ(file.Error, "");
  EXPECT_EQ(file.ObjectError(), "");
  EXPECT_FALSE(file.Of(0x0416).empty());  // the series are clipped to the plot area
  EXPECT_EQ(file.Width, 800);
  EXPECT_EQ(file.Height, 600);
  EXPECT_EQ(drawnAt.back(), exportX);
  bool magentaBrush = false;
  // The brush comes from QColor(255, 0, 255); red and blue are equal, so the packed value is
  // 0x00FF00FF in either byte order.
  for (const auto& brush : file.Of(0x02FC)) magentaBrush |= brush.Long(1) == 0x00FF00FFu;
  EXPECT_TRUE(magentaBrush);
  bool square = false;
  // The square is recognised by two rectangle parameters equal to exportX - 5 and exportX + 5,
  // values that only the 800-wide layout produces.
  for (const auto& rect : file.Of(0x041B)) square |= rect.Param(3) == exportX - 5 && rect.Param(1) == exportX + 5;
  EXPECT_TRUE(square);
  // The metafile export switches the layout too, and must switch it back.
  EXPECT_EQ(chart.BottomAxis().CalcPosValue(50), screenX);
  const auto texts = file.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), QByteArray("zone 1")), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), QByteArray("Test")), texts.end());
}

TEST_F(ChartFixture, BeforeSeriesDrawingLiesUnderTheSeries) {
  TLineSeries series;
  series.SetSeriesColor(QColor(0, 200, 0));
  series.LineWidth = 5;
  series.Pointer.Visible = false;
  series.AddXY(0, 25);
  series.AddXY(100, 25);
  chart.AddSeries(&series);
  // A yellow band from x = 40 to 60, full height, is painted before the series; the green line at
  // y = 25 crosses it.
  chart.OnBeforeDrawSeries = [](TChart& c, TChartCanvas& canvas) {
    canvas.FillRect(QRect(QPoint(c.BottomAxis().CalcPosValue(40), 0), QPoint(c.BottomAxis().CalcPosValue(60), 299)),
                    Qt::yellow);
  };
  const QImage image = chart.ToImage();
  const QPoint middle(chart.BottomAxis().CalcPosValue(50), chart.LeftAxis().CalcPosValue(25));
  // At the line's centre the green line covers the band; 30 pixels lower, well clear of the
  // 5-pixel line, the band shows unchanged.
  EXPECT_TRUE(Near(image.pixelColor(middle), QColor(0, 200, 0)));
  EXPECT_EQ(image.pixelColor(middle + QPoint(0, 30)), QColor(Qt::yellow));
}

TEST_F(ChartFixture, RemovedSeriesKeepsItsLookAndComesBackWithIt) {
  TLineSeries series;
  series.Title = "Horizontal";
  series.SetSeriesColor(QColor(0, 0, 255));
  series.LineWidth = 3;
  series.Pointer.Style = TPointerStyle::Diamond;
  series.Pointer.HorizSize = series.Pointer.VertSize = 7;
  series.Pointer.BrushColor = QColor(255, 128, 0);
  series.AddXY(10, 10);
  series.AddXY(90, 40);
  chart.AddSeries(&series);
  // RemoveAllSeries only detaches the series; its title, colour, width and pointer must survive
  // detaching, Clear and adding it again.
  chart.RemoveAllSeries();
  EXPECT_EQ(series.ParentChart(), nullptr);
  EXPECT_EQ(chart.SeriesCount(), 0);
  series.Clear();
  series.AddXY(50, 25, "", series.SeriesColor());
  chart.AddSeries(&series);

  EXPECT_EQ(series.Title, "Horizontal");
  EXPECT_EQ(series.SeriesColor(), QColor(0, 0, 255));
  EXPECT_EQ(series.LineWidth, 3);
  EXPECT_EQ(series.Pointer.Style, TPointerStyle::Diamond);
  EXPECT_EQ(series.Pointer.HorizSize, 7);
  const QImage image = chart.ToImage();
  // The orange pointer brush at the point's centre shows the diamond pointer is still drawn after
  // re-adding.
  EXPECT_EQ(image.pixelColor(series.CalcXPosValue(50), series.CalcYPosValue(25)), QColor(255, 128, 0));
}

TEST_F(ChartFixture, SeriesDestroyedWhileAttachedLeavesTheChart) {
  {
    TPointSeries series;
    series.AddXY(1, 1);
    chart.AddSeries(&series);
    EXPECT_EQ(chart.SeriesCount(), 1);
  }
  // The series was destroyed while still added; the chart must have dropped it, and a later draw
  // must still succeed.
  EXPECT_EQ(chart.SeriesCount(), 0);
  EXPECT_FALSE(chart.ToImage().isNull());
}

TEST_F(ChartFixture, LabelCallbackTextsAppearWithTheirChartAxisAndPoint) {
  TPointSeries series;
  for (int i = 0; i < 5; ++i) series.AddXY(i * 20, 10);
  chart.AddSeries(&series);
  // With text labels the bottom axis asks OnGetAxisLabel for each label, and the callback names
  // them Blk1 upward from the point index.
  chart.BottomAxis().LabelStyle = TAxisLabelStyle::Text;
  std::vector<int> indices;
  chart.OnGetAxisLabel = [&](TChart& c, TChartAxis& axis, TChartSeries* from, int index, QString& text) {
    EXPECT_EQ(&c, &chart);
    // Other axes keep their default labels; only bottom labels must report the series and index.
    if (axis.Side() != TAxisSide::Bottom) return;
    EXPECT_EQ(from, &series);
    indices.push_back(index);
    text = QString("Blk%1").arg(index + 1);
  };
  // The same callback must supply the labels of the SVG and of the metafile.
  const QByteArray svg = chart.ToSvg();
  EXPECT_TRUE(svg.contains("Blk1"));
  EXPECT_TRUE(svg.contains("Blk5"));
  EXPECT_NE(std::find(indices.begin(), indices.end(), 4), indices.end());
  const auto texts = ReadWmf(MetafileOf(chart)).Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), QByteArray("Blk3")), texts.end());
}

TEST_F(ChartFixture, AxisRangeIsRefusedWithTheComponentsTexts) {
  struct Case {
    std::function<void(TChartAxis&)> Set;
    const char* Message;
  };
  // Each setter must throw with exactly this text; a NaN fails every comparison, so it is refused
  // like an inverted range.
  const Case cases[] = {
      {[](TChartAxis& a) { a.SetMinimum(51); }, "Axis Minimum Value must be <= Maximum"},
      {[](TChartAxis& a) { a.SetMaximum(-1); }, "Axis Maximum Value must be >= Minimum"},
      {[](TChartAxis& a) { a.SetIncrement(-0.5); }, "Axis increment must be >= 0"},
      {[](TChartAxis& a) { a.SetMinMax(3, 2); }, "Axis Minimum Value must be <= Maximum"},
      {[](TChartAxis& a) { a.SetMinimum(std::nan("")); }, "Axis Minimum Value must be <= Maximum"},
      {[](TChartAxis& a) { a.SetIncrement(std::nan("")); }, "Axis increment must be >= 0"},
  };
  for (const Case& c : cases) {
    try {
      c.Set(chart.LeftAxis());
      ADD_FAILURE() << c.Message;
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Message(), c.Message);
    }
  }
  // The refused calls must leave the fixture's 0..50 range untouched.
  EXPECT_EQ(chart.LeftAxis().Minimum(), 0);
  EXPECT_EQ(chart.LeftAxis().Maximum(), 50);
  chart.LeftAxis().SetMinimum(50);  // equal ends are allowed and still drawn
  EXPECT_FALSE(chart.ToImage().isNull());
}

TEST_F(ChartFixture, TickCountIsBoundedWhateverTheIncrement) {
  chart.BottomAxis().SetMinMax(0, 1e6);
  // An increment of 1e-9 over 0..1e6 would mean about 1e15 ticks; Ticks must bound the count, here
  // 2 to 60, and give one label per tick.
  chart.BottomAxis().SetIncrement(1e-9);
  QVector<double> ticks;
  QVector<QString> labels;
  chart.BottomAxis().CalcPosValue(0);  // lays the chart out
  chart.BottomAxis().Ticks(QCPRange(0, 1e6), ticks, &labels);
  EXPECT_GE(ticks.size(), 2);
  EXPECT_LE(ticks.size(), 60);
  EXPECT_EQ(ticks.size(), labels.size());
  EXPECT_FALSE(chart.ToImage().isNull());
}

// On a zero-size plot, pixel 3 maps back to the minimum 5, a value maps to a bounded pixel, and no
// ticks are produced.
TEST(Chart, ZeroSizePlotAreaConvertsWithoutDividing) {
  TChart chart;
  chart.resize(0, 0);
  chart.BottomAxis().SetAutomatic(false);
  chart.BottomAxis().SetMinMax(5, 10);
  EXPECT_EQ(chart.BottomAxis().CalcPosPoint(3), 5);
  const int pixel = chart.BottomAxis().CalcPosValue(7);
  EXPECT_LE(std::abs(pixel), 1000000);
  EXPECT_FALSE(chart.ToImage().isNull());
  QVector<double> ticks;
  chart.BottomAxis().Ticks(QCPRange(5, 10), ticks, nullptr);
  EXPECT_TRUE(ticks.isEmpty());
}

TEST(Chart, AutomaticAxesFollowTheActiveSeries) {
  TChart chart;
  chart.resize(300, 200);
  TLineSeries shown, hidden;
  shown.AddXY(2, -3);
  shown.AddXY(8, 7);
  hidden.AddXY(100, 100);
  hidden.SetActive(false);
  chart.AddSeries(&shown);
  chart.AddSeries(&hidden);
  // Only the minimum is fixed; the automatic maximum still follows the data up to 7.
  chart.LeftAxis().AutomaticMinimum = false;
  chart.LeftAxis().SetMinimum(-5);
  // Ranges are read after a draw; the inactive series at (100, 100) must widen neither axis.
  chart.ToImage();
  EXPECT_EQ(chart.BottomAxis().Minimum(), 2);
  EXPECT_EQ(chart.BottomAxis().Maximum(), 8);
  EXPECT_EQ(chart.LeftAxis().Minimum(), -5);
  EXPECT_EQ(chart.LeftAxis().Maximum(), 7);
}

TEST(Chart, BarSeriesStandSideBySideAtOneX) {
  TChart chart;
  chart.resize(300, 200);
  chart.Legend.Visible = false;
  TBarSeries light, dark;
  light.SetSeriesColor(QColor(255, 0, 0));
  dark.SetSeriesColor(QColor(0, 0, 255));
  light.AddXY(1, 10);
  dark.AddXY(1, 10);
  chart.AddSeries(&light);
  chart.AddSeries(&dark);
  chart.LeftAxis().SetAutomatic(false);
  chart.LeftAxis().SetMinMax(0, 12);
  const QImage image = chart.ToImage();
  const int x = chart.BottomAxis().CalcPosValue(1), y = chart.LeftAxis().CalcPosValue(5);
  // Bars at the same x stand side by side: 10 pixels left of x is red, 10 pixels right is blue,
  // halfway up both bars.
  EXPECT_EQ(image.pixelColor(x - 10, y), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(x + 10, y), QColor(0, 0, 255));
}

TEST(Chart, MouseEventsReachTheHandlersWithPixelPositions) {
  TChart chart;
  chart.resize(200, 100);
  std::vector<std::string> seen;
  chart.OnMouseDown = [&](TChart&, Qt::MouseButton b, int x, int y) {
    seen.push_back("down " + std::to_string(x) + "," + std::to_string(y) + (b == Qt::LeftButton ? " left" : ""));
  };
  chart.OnMouseMove = [&](TChart&, Qt::MouseButton, int x, int y) { seen.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
  chart.OnMouseUp = [&](TChart&, Qt::MouseButton, int, int) { seen.push_back("up"); };
  chart.OnClick = [&](TChart&) { seen.push_back("click"); };
  chart.OnDblClick = [&](TChart&) { seen.push_back("double"); };
  // A move carries no button of its own, so the buttons held during it are given as the left
  // button.
  auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button) {
    QMouseEvent event(type, at, chart.mapToGlobal(at), button, button == Qt::NoButton ? Qt::LeftButton : button,
                      Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
  };
  send(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton);
  send(QEvent::MouseMove, {30, 40}, Qt::NoButton);
  send(QEvent::MouseButtonRelease, {30, 40}, Qt::LeftButton);
  send(QEvent::MouseButtonDblClick, {30, 40}, Qt::LeftButton);
  // The release yields up and then click, the double click yields only double, and positions reach
  // the handlers unchanged.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 10,20 left", "move 30,40", "up", "click", "double"}));
}

TEST(Chart, KeysReachTheHandlerAndThoseItLeavesGoOn) {
  TChart chart;
  std::vector<int> seen;
  chart.OnKeyDown = [&](TChart&, int key) {
    seen.push_back(key);
    // Returning true marks the key handled: Left is consumed and accepted, while A stays
    // unaccepted so it can go on to other widgets.
    return key == Qt::Key_Left;
  };
  for (int key : {Qt::Key_Left, Qt::Key_A}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    event.setAccepted(false);
    QApplication::sendEvent(&chart, &event);
    EXPECT_EQ(event.isAccepted(), key == Qt::Key_Left);
  }
  EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Left, Qt::Key_A}));
}

TEST_F(ChartFixture, LookSettingsReachTheDrawing) {
  chart.Title.Visible = false;
  chart.BottomAxis().Title = "Centimeters";
  chart.BottomAxis().LabelsAngle = 90;
  chart.BottomAxis().SetIncrement(25);
  chart.LeftAxis().LabelsVisible = false;
  const TWmfFile file = ReadWmf(MetafileOf(chart));
  ASSERT_EQ(file.Error, "");
  const auto texts = file.Texts();
  auto has = [&](const char* text) { return std::find(texts.begin(), texts.end(), QByteArray(text)) != texts.end(); };
  EXPECT_FALSE(has("Test"));
  EXPECT_TRUE(has("Centimeters"));
  EXPECT_TRUE(has("75"));
  EXPECT_EQ(texts.size(), 6u);  // 0, 25, 50, 75, 100 and the axis title: no left labels
  bool turned = false;
  // At least one font record must have 900 as its third parameter, which the 90-degree label angle
  // is expected to produce.
  for (const auto& font : file.Of(0x02FB)) turned |= font.Param(2) == 900;
  EXPECT_TRUE(turned);
}

TEST_F(ChartFixture, LegendBesideThePlotTakesRoomFromItAndHidesWithoutSeries) {
  // Right end of the plot before any series is added, so no legend takes room.
  const int fullWidth = chart.BottomAxis().CalcPosValue(100);
  TLineSeries series;
  series.Title = "Gross Move";
  series.AddXY(1, 1);
  chart.AddSeries(&series);
  const int besideLegend = chart.BottomAxis().CalcPosValue(100);
  // The legend beside the plot must take more than 40 pixels from its right end.
  EXPECT_LT(besideLegend, fullWidth - 40);
  // With ResizeChart off, the legend no longer shrinks the plot.
  chart.Legend.ResizeChart = false;
  EXPECT_EQ(chart.BottomAxis().CalcPosValue(100), fullWidth);
  chart.Legend.ResizeChart = true;
  // With its only series inactive the legend has nothing to show, so it hides and the full width
  // returns.
  series.SetActive(false);
  EXPECT_EQ(chart.BottomAxis().CalcPosValue(100), fullWidth);
}

TEST_F(ChartFixture, CopyPutsPngAndSvgOnTheClipboard) {
  chart.CopyToClipboard();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  // The PNG is recognised by its signature and the SVG by its opening tag.
  EXPECT_TRUE(data->data("image/png").startsWith("\x89PNG"));
  EXPECT_TRUE(data->data("image/svg+xml").contains("<svg"));
}

// A chart squeezed into a small panel on the screen still saves at a size a
// slide can show; a large one keeps the size the user gave it.
TEST_F(ChartFixture, MetafileTakesTheScreenSizeRaisedToASlideSize) {
  // Each side is raised to at least 800 by 600 on its own, so 1000 x 300 saves as 1000 x 600; the
  // size on screen never changes.
  const struct {
    QSize screen, saved;
  } cases[] = {
      {{400, 300}, {800, 600}},
      {{310, 504}, {800, 600}},
      {{160, 223}, {800, 600}},
      {{1000, 300}, {1000, 600}},
      {{1200, 900}, {1200, 900}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width()) + " x " + std::to_string(c.screen.height()));
    chart.resize(c.screen);
    const TWmfFile file = ReadWmf(MetafileOf(chart));
    ASSERT_EQ(file.Error, "");
    EXPECT_EQ(QSize(file.Width, file.Height), c.saved);
    EXPECT_EQ(chart.size(), c.screen);
  }
}

TEST_F(ChartFixture, DataIsAPointOfAShownSeriesOrWhatTheCallbacksDraw) {
  EXPECT_FALSE(chart.HasData());
  TLineSeries series;
  chart.AddSeries(&series);
  EXPECT_FALSE(chart.HasData());
  series.AddXY(10, 20);
  EXPECT_TRUE(chart.HasData());
  series.SetActive(false);
  EXPECT_FALSE(chart.HasData());
  series.SetActive(true);
  chart.RemoveSeries(&series);
  EXPECT_FALSE(chart.HasData());
  // A shape series does not count as data; only a point of an active series or
  // SetDrawnContent(true) makes HasData true.
  TChartShape frame;
  frame.SetBounds(0, 0, 50, 25);
  chart.AddSeries(&frame);
  EXPECT_FALSE(chart.HasData());
  chart.SetDrawnContent(true);
  EXPECT_TRUE(chart.HasData());
  chart.SetDrawnContent(false);
  EXPECT_FALSE(chart.HasData());
}

TEST_F(ChartFixture, MetafileWriteFailureRaisesThePlatformError) {
  EXPECT_THROW(chart.SaveToMetafile("/nonexistent-folder/chart.wmf"), EPlatformError);
}

TEST_F(ChartFixture, AMetafileThatCannotBeWrittenWholeLeavesTheEarlierFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("chart.wmf");
  chart.SaveToMetafile(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray earlier = file.readAll();
  file.close();
  chart.Title.Text = {"Another title"};
  // A full disk, then one with room for the placeable header only.
  for (uint64_t room : {0, 22}) {
    SCOPED_TRACE(room);
    try {
      // While disk lives, writes are limited to room bytes, so the save must fail with
      // EPlatformError and this exact message.
      const TFullDisk disk(room);
      chart.SaveToMetafile(path);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Message(), "Cannot write the metafile \"" + path + "\": File too large");
    }
    // A failed save must leave the earlier file byte for byte, and no leftover file in the folder,
    // hidden ones included.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), earlier);
    file.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.wmf"});
  }
}

namespace {

// The pixel room each label of an axis takes along it, and where each tick lies.
struct TDrawnTicks {
  std::vector<int> Pixels;
  std::vector<int> Extents;
};

// Lays the chart out, asks the axis for the ticks over its shown range, and pairs each tick's
// pixel with its label's room: text width on a horizontal axis, font height on a vertical one.
TDrawnTicks DrawnTicks(TChartAxis& axis) {
  QVector<double> ticks;
  QVector<QString> labels;
  axis.CalcPosValue(0);  // lays the chart out
  axis.Ticks(QCPRange(axis.ShownMinimum(), axis.ShownMaximum()), ticks, &labels);
  const QFontMetrics font(axis.LabelsFont);
  TDrawnTicks drawn;
  for (qsizetype i = 0; i < ticks.size(); ++i) {
    drawn.Pixels.push_back(axis.CalcPosValue(ticks[i]));
    drawn.Extents.push_back(axis.Horizontal() ? font.horizontalAdvance(labels[i]) : font.height());
  }
  return drawn;
}

}  // namespace

// An axis keeps its settings where the data fits them, grows to show every
// value, keeps the highest value off the border, and thins its labels until
// none overlap, on text and value axes alike.
TEST(Chart, AxesCoverTheDataAndTheirLabelsNeverOverlap) {
  struct Case {
    const char* what;
    QSize size;
    double fixedMaximum;  // 0: automatic
    double increment;
    int points;
    double highest;
    bool textLabels;
    // The value axis's shown maximum must fall within these bounds.
    double shownMaximumAtLeast, shownMaximumAtMost;
  };
  // In the first case a fixed 0..30 axis must grow to show a point at 38, to between 38.5 and 45,
  // while Maximum still reports 30.
  const Case cases[] = {
      {"entries above a fixed 0..30 axis", {500, 130}, 30, 1, 2, 38, false, 38.5, 45},
      {"values that fit a fixed axis keep it", {500, 300}, 100, 20, 12, 60, false, 100, 100},
      {"a value on a fixed maximum gets headroom", {500, 300}, 5, 1, 2, 5, false, 5.1, 6},
      {"automatic axis with headroom", {500, 300}, 0, 0, 12, 7, false, 7.1, 8},
      {"a week of minute blocks labelled with times", {900, 300}, 0, 0, 10080, 50, true, 50, 60},
      {"a day of minute blocks on a small chart", {300, 200}, 0, 0, 1440, 50, true, 50, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TChart chart;
    chart.resize(c.size);
    chart.Title.Text = {"Chart"};
    TLineSeries series;
    // Every point is highest / 3 except the one at index points / 2, which carries the highest
    // value.
    for (int i = 0; i < c.points; ++i) series.AddXY(i, i == c.points / 2 ? c.highest : c.highest / 3);
    chart.AddSeries(&series);
    TChartAxis& values = chart.LeftAxis();
    if (c.fixedMaximum > 0) {
      values.SetAutomatic(false);
      values.SetMinMax(0, c.fixedMaximum);
    }
    values.SetIncrement(c.increment);
    if (c.textLabels) {
      chart.BottomAxis().LabelStyle = TAxisLabelStyle::Text;
      // Bottom labels are times of day at one minute per index, so index 90 reads 01:30.
      chart.OnGetAxisLabel = [](TChart&, TChartAxis& axis, TChartSeries*, int index, QString& text) {
        if (axis.Side() == TAxisSide::Bottom)
          text = QTime(0, 0).addSecs(index * 60).toString("HH:mm");
      };
    }
    EXPECT_GE(values.ShownMaximum(), c.shownMaximumAtLeast);
    EXPECT_LE(values.ShownMaximum(), c.shownMaximumAtMost);
    EXPECT_EQ(values.Maximum(), c.fixedMaximum > 0 ? c.fixedMaximum : c.highest);  // the setting stays
    for (TChartAxis* axis : {&values, &chart.BottomAxis()}) {
      const TDrawnTicks drawn = DrawnTicks(*axis);
      ASSERT_GE(drawn.Pixels.size(), 2u);
      // Neighbouring ticks must lie at least half their labels' combined room apart, which keeps
      // labels from overlapping.
      for (size_t i = 1; i < drawn.Pixels.size(); ++i)
        EXPECT_GE(std::abs(drawn.Pixels[i] - drawn.Pixels[i - 1]), (drawn.Extents[i] + drawn.Extents[i - 1]) / 2)
            << (axis == &values ? "value" : "bottom") << " axis, tick " << i;
    }
  }
}

// Symbols closer than their width would merge into a band: the line alone shows.
TEST(Chart, CrowdedSymbolsGiveWayToTheLine) {
  // Twelve points leave room for their blue 4-pixel pointers, more than 20 blue pixels each; 10080
  // points across 600 pixels must draw none, leaving only the red line.
  for (int points : {12, 10080}) {
    SCOPED_TRACE(points);
    TChart chart;
    chart.resize(600, 300);
    chart.Legend.Visible = false;
    TLineSeries series;
    series.SetSeriesColor(Qt::red);
    series.Pointer.Style = TPointerStyle::Rectangle;
    series.Pointer.HorizSize = series.Pointer.VertSize = 4;
    series.Pointer.BrushColor = Qt::blue;
    for (int i = 0; i < points; ++i) series.AddXY(i, (i % 7) * 10);
    chart.AddSeries(&series);
    const QImage image = chart.ToImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) blue += image.pixelColor(x, y) == QColor(Qt::blue) ? 1 : 0;
    if (points == 12)
      EXPECT_GT(blue, 12 * 20);
    else
      EXPECT_EQ(blue, 0);
  }
}
