#pragma once

#include "platform/chart/ChartAxis.h"
#include "platform/chart/ChartCanvas.h"
#include "platform/chart/ChartSeries.h"

#include <QImage>
#include <QStringList>

#include <qcustomplot.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class TSeriesPlottable;

// A chart: four axes, a title, a legend and the series attached to it, drawn by
// QCustomPlot. Callbacks draw on the chart before its series and after
// everything else; every export draws the whole chart, callbacks included,
// into the target, and the axes convert values for that target meanwhile.
class TChart : public QCustomPlot {
 public:
  explicit TChart(QWidget* parent = nullptr);
  ~TChart() override;

  struct TTitle {
    QStringList Text;
    QFont Font;
    QColor Color = Qt::black;
    bool Visible = true;
    // Kept for the chart configuration; the title always takes a row of its own.
    bool AdjustFrame = true;
  };
  struct TLegend {
    bool Visible = true;
    QFont Font;
    // Beside the plot area, taking room from it; otherwise inside its upper right corner.
    bool ResizeChart = true;
  };

  // Look fields: changes show at the next drawing (see Invalidate).
  TTitle Title;
  TLegend Legend;
  QColor PanelColor = Qt::white;  // around the plot area
  QColor BackColor = Qt::white;   // the plot area
  // Margins in percent of the chart's width (left, right) or height (top, bottom).
  int MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;

  TChartAxis& Axis(TAxisSide side) { return *axes_[static_cast<size_t>(side)]; }
  TChartAxis& BottomAxis() { return Axis(TAxisSide::Bottom); }
  TChartAxis& LeftAxis() { return Axis(TAxisSide::Left); }
  TChartAxis& TopAxis() { return Axis(TAxisSide::Top); }
  TChartAxis& RightAxis() { return Axis(TAxisSide::Right); }

  // The chart draws the series but does not own them.
  void AddSeries(TChartSeries* series);
  void RemoveSeries(TChartSeries* series);
  void RemoveAllSeries();
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  TChartSeries* Series(int index) const { return series_.at(static_cast<size_t>(index)).Series; }
  bool IsOnAxis(const TChartSeries& series, const TChartAxis& axis) const;

  // Whether the chart shows data: a point of an attached, active series, or
  // content its drawing callbacks draw (SetDrawnContent). A frame such as a
  // shape or the axes alone is no data.
  bool HasData() const;
  // For a chart whose data its callbacks draw rather than its series hold.
  void SetDrawnContent(bool drawn) { drawn_content_ = drawn; }

  using TDrawEvent = std::function<void(TChart& chart, TChartCanvas& canvas)>;
  using TAxisLabelEvent = std::function<void(TChart& chart, TChartAxis& axis, TChartSeries* series,
                                             int valueIndex, QString& labelText)>;
  using TNotifyEvent = std::function<void(TChart& chart)>;
  using TMouseEvent = std::function<void(TChart& chart, Qt::MouseButton button, int x, int y)>;
  // A key pressed while the chart has the focus (Qt::Key); true when the
  // handler used it, so that it goes no further.
  using TKeyEvent = std::function<bool(TChart& chart, int key)>;

  TDrawEvent OnBeforeDrawSeries;
  TDrawEvent OnAfterDraw;
  // Called for each tick label; series and index name the point it comes from
  // (none and -1 for value labels).
  TAxisLabelEvent OnGetAxisLabel;
  TNotifyEvent OnClick, OnDblClick, OnResize;
  TMouseEvent OnMouseDown, OnMouseMove, OnMouseUp;
  TKeyEvent OnKeyDown;

  // Asks for a drawing at the next turn of the event loop.
  void Invalidate();

  // The whole chart at the given size (the chart's own when empty) into a painter's device.
  void Render(QPaintDevice& device, QSize size = {});
  QImage ToImage(QSize size = {});
  QByteArray ToSvg(QSize size = {});
  // The whole chart as a placeable Windows Metafile at the chart's size, each
  // side raised to at least MetafileMinimum, so that a chart squeezed on the
  // screen (or hidden and never laid out) still saves at a size a slide can
  // show; a write failure raises EPlatformError.
  static constexpr QSize MetafileMinimum{800, 600};
  static QSize MetafileSize(QSize onScreen);
  void SaveToMetafile(const QString& path);
  // PNG and SVG of the chart.
  void CopyToClipboard();

 protected:
  void draw(QCPPainter* painter) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TChartAxis;
  friend class TSeriesPlottable;
  struct TAttached {
    TChartSeries* Series;
    TSeriesPlottable* Plottable;
  };

  // Writes the look fields and the series' state to the drawing objects.
  void Sync();
  // Outside a drawing, brings the layout up to date so that conversions match the screen.
  void EnsureLayout();
  void PlaceLegend(bool beside);
  bool SeriesExtent(const TChartAxis& axis, double& low, double& high) const;
  void BarSlot(const TChartSeries& series, int& slot, int& count) const;
  QCPAxis* DrawingAxis(const TChartSeries& series, bool horizontal) const;
  void RunDrawEvent(const TDrawEvent& event, QCPPainter* painter);
  void RunMouseEvent(const TMouseEvent& event, QMouseEvent* mouse, Qt::MouseButton button);

  std::array<std::unique_ptr<TChartAxis>, 4> axes_;
  std::vector<TAttached> series_;
  QCPTextElement* title_;
  QCPLayoutGrid* legend_column_;
  bool drawing_ = false;
  bool pressed_ = false;
  bool drawn_content_ = false;
};
