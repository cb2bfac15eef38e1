#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

class QCPAxis;
class TChart;

// Which axes a series is drawn against.
enum class THorizAxis { Bottom, Top };
enum class TVertAxis { Left, Right };

// Where a series is drawn: its axes' value-to-pixel conversions, the plot area,
// and for bar series their place among the chart's bar series at one x.
struct TSeriesGeometry {
  const QCPAxis* XAxis;
  const QCPAxis* YAxis;
  QRectF PlotArea;
  int BarSlot = 0;
  int BarSlots = 1;
  double XPixel(double value) const;
  double YPixel(double value) const;
};

// A series of points that lives outside any chart: it is attached to a chart
// with TChart::AddSeries and detached with TChart::RemoveSeries, and keeps its
// points and its look all the while. Points, colour and activity redraw the
// chart; the plain look fields show at its next drawing (TChart::Invalidate).
class TChartSeries {
 public:
  virtual ~TChartSeries();
  TChartSeries(const TChartSeries&) = delete;
  TChartSeries& operator=(const TChartSeries&) = delete;

  QString Title;
  bool ShowInLegend = true;
  THorizAxis HorizAxis = THorizAxis::Bottom;
  TVertAxis VertAxis = TVertAxis::Left;

  QColor SeriesColor() const { return color_; }
  void SetSeriesColor(const QColor& color);
  bool Active() const { return active_; }
  void SetActive(bool active);

  // A point; its colour is the series colour when none is given.
  int AddXY(double x, double y, const QString& label = {}, const QColor& color = {});
  void Clear();
  int Count() const { return static_cast<int>(x_.size()); }
  double XValue(int index) const { return x_.at(static_cast<size_t>(index)); }
  double YValue(int index) const { return y_.at(static_cast<size_t>(index)); }
  QString Label(int index) const;
  QColor ValueColor(int index) const;

  // The chart the series is attached to, or none.
  TChart* ParentChart() const { return chart_; }
  // Pixel of an x or y value on the series' axes, in the target being drawn.
  int CalcXPosValue(double value) const;
  int CalcYPosValue(double value) const;

  // Extent of the series on its axes for automatic scaling; false when empty.
  virtual bool XRange(double& low, double& high) const;
  virtual bool YRange(double& low, double& high) const;
  virtual bool IsBar() const { return false; }
  virtual void Draw(QPainter& painter, const TSeriesGeometry& geometry) const = 0;
  virtual void DrawLegendIcon(QPainter& painter, const QRectF& rect) const = 0;

 protected:
  TChartSeries() = default;
  // Tells the chart it is attached to that it must be drawn again.
  void Changed() const;
  bool XSorted() const { return x_sorted_; }
  const std::vector<double>& XValues() const { return x_; }
  const std::vector<double>& YValues() const { return y_; }

 private:
  friend class TChart;
  QColor color_ = Qt::red;
  bool active_ = true;
  TChart* chart_ = nullptr;
  std::vector<double> x_, y_;
  // Labels and point colours take memory only once a point has one, so that
  // long signals cost two doubles a point.
  std::vector<QString> labels_;
  std::vector<QColor> colors_;
  bool x_sorted_ = true;
};
