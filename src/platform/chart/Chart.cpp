/*
 * Wraps QCustomPlot so each attached series draws through an adapter plottable, and every replot
 * or draw first runs Sync, which copies title, margins, legend and axis settings into the plot.
 * Two extra layers run the chart's draw callbacks under the series and over everything. drawing_
 * marks a paint in progress, so Invalidate then queues nothing. Exports paint through Render and
 * then restore the on-screen layout. Mouse and key events reach the chart's handlers through
 * TApplication::Guard.
 */
#include "platform/chart/Chart.h"

#include "platform/Application.h"
#include "platform/PictureClipboard.h"
#include "platform/metafile/MetafilePaintDevice.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QSvgGenerator>

#include <algorithm>

// Draws a series object through QCustomPlot, which owns this adapter while the
// series is attached.
class TSeriesPlottable : public QCPAbstractPlottable {
 public:
  TSeriesPlottable(TChart& chart, TChartSeries& series, QCPAxis* x, QCPAxis* y)
      : QCPAbstractPlottable(x, y), chart_(chart), series_(series) {}

  // Returning -1 means a click never hits this plottable.
  double selectTest(const QPointF&, bool, QVariant*) const override { return -1; }
  // found tells QCustomPlot whether the series has any range to use when rescaling.
  QCPRange getKeyRange(bool& found, QCP::SignDomain) const override {
    double low = 0, high = 0;
    found = series_.XRange(low, high);
    return {low, high};
  }
  QCPRange getValueRange(bool& found, QCP::SignDomain, const QCPRange&) const override {
    double low = 0, high = 0;
    found = series_.YRange(low, high);
    return {low, high};
  }

 protected:
  // Geometry and bar slot are worked out on every draw, so attaching, removing or deactivating
  // another bar series shifts this one's slot.
  void draw(QCPPainter* painter) override {
    TSeriesGeometry geometry{keyAxis(), valueAxis(), keyAxis()->axisRect()->rect()};
    chart_.BarSlot(series_, geometry.BarSlot, geometry.BarSlots);
    painter->setRenderHint(QPainter::Antialiasing, false);
    series_.Draw(*painter, geometry);
  }
  void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override {
    series_.DrawLegendIcon(*painter, rect);
  }

 private:
  TChart& chart_;
  TChartSeries& series_;
};

namespace {

// Runs a callback of the chart on a layer of its own.
class TDrawHook : public QCPLayerable {
 public:
  TDrawHook(QCustomPlot* plot, const QString& layer, std::function<void(QCPPainter*)> draw)
      : QCPLayerable(plot, layer), draw_(std::move(draw)) {}

 protected:
  // Empty, so the hook leaves the painter's antialiasing as the callback sets it.
  void applyDefaultAntialiasingHint(QCPPainter*) const override {}
  void draw(QCPPainter* painter) override { draw_(painter); }

 private:
  std::function<void(QCPPainter*)> draw_;
};

// Ticks and labels come from the chart's axis settings.
class TAxisTicker : public QCPAxisTicker {
 public:
  explicit TAxisTicker(const TChartAxis& axis) : axis_(axis) {}
  // No minor ticks: subTicks is always cleared.
  void generate(const QCPRange& range, const QLocale&, QChar, int, QVector<double>& ticks,
                QVector<double>* subTicks, QVector<QString>* tickLabels) override {
    axis_.Ticks(range, ticks, tickLabels);
    if (subTicks) subTicks->clear();
  }

 private:
  const TChartAxis& axis_;
};

}  // namespace

// Axis i gets side i, so TAxisSide's first four values must follow the order bottom, left, top,
// right used here.
TChart::TChart(QWidget* parent) : QCustomPlot(parent) {
  const std::array<QCPAxis*, 4> drawing{xAxis, yAxis, xAxis2, yAxis2};
  for (size_t i = 0; i < drawing.size(); ++i) {
    axes_[i] = std::make_unique<TChartAxis>(*this, drawing[i], static_cast<TAxisSide>(i));
    drawing[i]->setTicker(QSharedPointer<QCPAxisTicker>(new TAxisTicker(*axes_[i])));
  }
  Title.Font = font();
  Title.Font.setPointSize(10);
  Legend.Font = font();
  for (auto& axis : axes_) axis->TitleFont = axis->LabelsFont = font();

  // The legend goes in row 0 and an empty element fills row 1. The stretch factors 0.001 and 1000
  // give row 0 only its minimum height, so the legend keeps its natural height at the top.
  legend_column_ = new QCPLayoutGrid;
  legend_column_->setMargins(QMargins(0, 10, 10, 0));
  legend_column_->addElement(1, 0, new QCPLayoutElement(this));
  legend_column_->setRowStretchFactor(0, 0.001);
  legend_column_->setRowStretchFactor(1, 1000);

  title_ = new QCPTextElement(this);
  plotLayout()->insertRow(0);
  plotLayout()->addElement(0, 0, title_);

  // beforeSeries lies under the series' main layer and afterDraw over the overlay layer; the plot,
  // given as parent, owns both hooks.
  addLayer("beforeSeries", layer("main"), QCustomPlot::limBelow);
  addLayer("afterDraw", layer("overlay"), QCustomPlot::limAbove);
  new TDrawHook(this, "beforeSeries", [this](QCPPainter* p) { RunDrawEvent(OnBeforeDrawSeries, p); });
  new TDrawHook(this, "afterDraw", [this](QCPPainter* p) { RunDrawEvent(OnAfterDraw, p); });

  // drawing_ stays true from here until afterReplot, so Invalidate during the replot queues
  // nothing.
  connect(this, &QCustomPlot::beforeReplot, this, [this] {
    Sync();
    drawing_ = true;
  });
  connect(this, &QCustomPlot::afterReplot, this, [this] { drawing_ = false; });
}

// Series outlive the chart but no longer point to it. Elements taken out of the layout are not
// deleted with the plot.
TChart::~TChart() {
  for (auto& attached : series_) attached.Series->chart_ = nullptr;
  // Layout elements outside the layout are ours to delete.
  if (!legend_column_->layout()) delete legend_column_;
  if (!title_->layout()) delete title_;
}

// Null or already attached series are ignored; a series on another chart is moved here.
void TChart::AddSeries(TChartSeries* series) {
  if (!series || series->chart_ == this) return;
  if (series->chart_) series->chart_->RemoveSeries(series);
  auto* plottable = new TSeriesPlottable(*this, *series, DrawingAxis(*series, true), DrawingAxis(*series, false));
  plottable->setLayer("main");
  series_.push_back({series, plottable});
  series->chart_ = this;
  Invalidate();
}

void TChart::RemoveSeries(TChartSeries* series) {
  const auto found = std::find_if(series_.begin(), series_.end(),
                                  [series](const TAttached& a) { return a.Series == series; });
  if (found == series_.end()) return;
  // removePlottable also deletes the adapter.
  removePlottable(found->Plottable);
  found->Series->chart_ = nullptr;
  series_.erase(found);
  Invalidate();
}

void TChart::RemoveAllSeries() {
  while (!series_.empty()) RemoveSeries(series_.back().Series);
}

// True when something was drawn or an active series has at least one point.
bool TChart::HasData() const {
  return drawn_content_ || std::any_of(series_.begin(), series_.end(), [](const TAttached& a) {
           return a.Series->Active() && a.Series->Count() > 0;
         });
}

bool TChart::IsOnAxis(const TChartSeries& series, const TChartAxis& axis) const {
  switch (axis.Side()) {
    case TAxisSide::Bottom: return series.HorizAxis == THorizAxis::Bottom;
    case TAxisSide::Top: return series.HorizAxis == THorizAxis::Top;
    case TAxisSide::Left: return series.VertAxis == TVertAxis::Left;
    case TAxisSide::Right: return series.VertAxis == TVertAxis::Right;
  }
  return false;
}

QCPAxis* TChart::DrawingAxis(const TChartSeries& series, bool horizontal) const {
  if (horizontal) return series.HorizAxis == THorizAxis::Bottom ? xAxis : xAxis2;
  return series.VertAxis == TVertAxis::Left ? yAxis : yAxis2;
}

// Unites the ranges of active series on that axis: [0, 5] and [-2, 3] give [-2, 5]. False when no
// series has a range there.
bool TChart::SeriesExtent(const TChartAxis& axis, double& low, double& high) const {
  bool found = false;
  for (const auto& attached : series_) {
    const TChartSeries& series = *attached.Series;
    double a = 0, b = 0;
    if (!series.Active() || !IsOnAxis(series, axis)) continue;
    if (!(axis.Horizontal() ? series.XRange(a, b) : series.YRange(a, b))) continue;
    low = found ? std::min(low, a) : a;
    high = found ? std::max(high, b) : b;
    found = true;
  }
  return found;
}

// A series' slot is its position among active bar series in attach order. With three bar series,
// the second inactive, the third gets slot 1 of 2. A non-bar series gets slot 0; the count is at
// least 1.
void TChart::BarSlot(const TChartSeries& series, int& slot, int& count) const {
  slot = 0;
  count = 0;
  for (const auto& attached : series_) {
    if (!attached.Series->IsBar() || !attached.Series->Active()) continue;
    if (attached.Series == &series) slot = count;
    ++count;
  }
  count = std::max(1, count);
}

// A queued replot runs on the next event loop pass, so several calls cost one replot.
void TChart::Invalidate() {
  if (!drawing_) replot(QCustomPlot::rpQueuedReplot);
}

void TChart::Sync() {
  title_->setText(Title.Text.join('\n'));
  title_->setFont(Title.Font);
  title_->setTextColor(Title.Color);
  // A visible title with only empty lines is treated as hidden; its layout row is removed, and
  // simplify drops the empty row.
  const bool titleShown = Title.Visible && !Title.Text.join("").isEmpty();
  if (titleShown && !title_->layout()) {
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, title_);
  } else if (!titleShown && title_->layout()) {
    plotLayout()->take(title_);
    plotLayout()->simplify();
  }
  title_->setVisible(titleShown);

  setBackground(QBrush(PanelColor));
  axisRect()->setBackground(QBrush(BackColor));
  const QRect area = viewport();
  // Margins are percentages of the viewport: width 800 and MarginLeft 3 give 24 pixels.
  plotLayout()->setMargins(QMargins(area.width() * MarginLeft / 100, area.height() * MarginTop / 100,
                                    area.width() * MarginRight / 100, area.height() * MarginBottom / 100));

  legend->setFont(Legend.Font);
  for (const auto& attached : series_) {
    TSeriesPlottable& plottable = *attached.Plottable;
    const TChartSeries& series = *attached.Series;
    plottable.setName(series.Title);
    plottable.setVisible(series.Active());
    plottable.setKeyAxis(DrawingAxis(series, true));
    plottable.setValueAxis(DrawingAxis(series, false));
    if (series.Active() && series.ShowInLegend)
      plottable.addToLegend();
    else
      plottable.removeFromLegend();
  }
  // The legend shows only when it has at least one entry.
  const bool legendShown = Legend.Visible && legend->itemCount() > 0;
  legend->setVisible(legendShown);
  PlaceLegend(legendShown && Legend.ResizeChart);
  for (auto& axis : axes_) axis->Apply();
}

// Beside the plot area the legend takes a column of its own, at the top of
// which it keeps its natural height; otherwise it lies in the plot area's
// upper right corner.
void TChart::PlaceLegend(bool beside) {
  // Nothing moves when the legend is already where it belongs.
  if (beside == (legend->layout() == legend_column_)) return;
  if (!beside) {
    axisRect()->insetLayout()->addElement(legend, Qt::AlignRight | Qt::AlignTop);
    plotLayout()->take(legend_column_);
    plotLayout()->simplify();
    return;
  }
  int row = 0, column = 0;
  // Finds the axis rect's cell, so the legend column goes just right of it; row and column stay 0
  // if it is not found.
  for (int i = 0; i < plotLayout()->elementCount(); ++i)
    if (plotLayout()->elementAt(i) == axisRect()) plotLayout()->indexToRowCol(i, row, column);
  legend_column_->addElement(0, 0, legend);
  plotLayout()->addElement(row, column + 1, legend_column_);
  // A tiny stretch keeps the legend column no wider than its contents.
  plotLayout()->setColumnStretchFactor(column + 1, 0.001);
}

// Lays the chart out without painting; skipped during a draw.
void TChart::EnsureLayout() {
  if (drawing_) return;
  // A hidden widget gets no resize event, so its drawing area may lag behind.
  if (viewport() != rect()) setViewport(rect());
  Sync();
  updateLayout();
}

void TChart::draw(QCPPainter* painter) {
  Sync();
  // The previous flag is restored, so a nested draw leaves the outer one's state intact.
  const bool wasDrawing = std::exchange(drawing_, true);
  QCustomPlot::draw(painter);
  drawing_ = wasDrawing;
}

void TChart::RunDrawEvent(const TDrawEvent& event, QCPPainter* painter) {
  if (!event) return;
  // save and restore keep the callback's pen, brush and transform changes away from the rest of
  // the plot.
  painter->save();
  TChartCanvas canvas(*painter, viewport().size());
  TApplication::Guard([&] { event(*this, canvas); });
  painter->restore();
}

void TChart::Render(QPaintDevice& device, QSize size) {
  // An empty size means the widget's own size. The painter's scope ends before EnsureLayout, so
  // the device is finished first.
  if (size.isEmpty()) size = this->size();
  {
    QCPPainter painter(&device);
    toPainter(&painter, size.width(), size.height());
  }
  // The export laid the chart out for its own size; the screen needs its own again.
  EnsureLayout();
}

QImage TChart::ToImage(QSize size) {
  if (size.isEmpty()) size = this->size();
  // Growing to at least 1 x 1 keeps the image valid for a widget with no size yet.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
  image.fill(PanelColor);
  Render(image, size);
  return image;
}

QByteArray TChart::ToSvg(QSize size) {
  if (size.isEmpty()) size = this->size();
  QBuffer buffer;
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  // The view box equals the size, so one SVG unit is one chart pixel.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  Render(svg, size);
  return buffer.data();
}

// Each dimension is at least MetafileMinimum's: 900 x 200 with a minimum of 640 x 480 becomes 900
// x 480.
QSize TChart::MetafileSize(QSize onScreen) { return onScreen.expandedTo(MetafileMinimum); }

void TChart::SaveToMetafile(const QString& path) {
  const QSize size = MetafileSize(this->size());
  TMetafilePaintDevice metafile(size);
  Render(metafile, size);
  metafile.Save(path);
}

// The clipboard gets both a raster and an SVG copy.
void TChart::CopyToClipboard() { CopyPictureToClipboard(ToImage(), ToSvg()); }

void TChart::resizeEvent(QResizeEvent* event) {
  QCustomPlot::resizeEvent(event);
  if (OnResize) TApplication::Guard([&] { OnResize(*this); });
}

void TChart::RunMouseEvent(const TMouseEvent& event, QMouseEvent* mouse, Qt::MouseButton button) {
  if (!event) return;
  const QPoint at = mouse->position().toPoint();
  TApplication::Guard([&] { event(*this, button, at.x(), at.y()); });
}

void TChart::mousePressEvent(QMouseEvent* event) {
  QCustomPlot::mousePressEvent(event);
  pressed_ = true;
  RunMouseEvent(OnMouseDown, event, event->button());
}

void TChart::mouseMoveEvent(QMouseEvent* event) {
  QCustomPlot::mouseMoveEvent(event);
  RunMouseEvent(OnMouseMove, event, Qt::NoButton);
}

void TChart::mouseReleaseEvent(QMouseEvent* event) {
  QCustomPlot::mouseReleaseEvent(event);
  RunMouseEvent(OnMouseUp, event, event->button());
  // A click needs a press in the chart and a release inside its rect; it fires after OnMouseUp,
  // and pressed_ is cleared either way.
  if (std::exchange(pressed_, false) && rect().contains(event->position().toPoint()) && OnClick)
    TApplication::Guard([&] { OnClick(*this); });
}

// Keys the handler reports as used stop here; any other key goes on to QCustomPlot.
void TChart::keyPressEvent(QKeyEvent* event) {
  bool used = false;
  if (OnKeyDown) TApplication::Guard([&] { used = OnKeyDown(*this, event->key()); });
  if (used)
    event->accept();
  else
    QCustomPlot::keyPressEvent(event);
}

void TChart::mouseDoubleClickEvent(QMouseEvent* event) {
  QCustomPlot::mouseDoubleClickEvent(event);
  if (OnDblClick) TApplication::Guard([&] { OnDblClick(*this); });
}
