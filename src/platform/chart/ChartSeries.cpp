/*
 * Keeps the base storage of a series: parallel x and y vectors, plus per-point labels and colours
 * that are allocated only when first used. Whenever points, colour or activity change, Changed
 * makes the attached chart redraw. Pixel conversion goes either through the QCPAxis pointers of a
 * TSeriesGeometry or through the parent chart's axes. The destructor detaches the series from its
 * chart.
 */
#include "platform/chart/ChartSeries.h"

#include "platform/chart/Chart.h"

#include <qcustomplot.h>

#include <algorithm>

double TSeriesGeometry::XPixel(double value) const { return XAxis->coordToPixel(value); }
double TSeriesGeometry::YPixel(double value) const { return YAxis->coordToPixel(value); }

TChartSeries::~TChartSeries() {
  // The chart is told before the series goes away, so it stops listing it.
  if (chart_) chart_->RemoveSeries(this);
}

void TChartSeries::SetSeriesColor(const QColor& color) {
  color_ = color;
  Changed();
}

void TChartSeries::SetActive(bool active) {
  active_ = active;
  Changed();
}

int TChartSeries::AddXY(double x, double y, const QString& label, const QColor& color) {
  // A single point below the previous last one marks the series unsorted until Clear. For example,
  // x values 1, 2, 1.5 clear the flag, and TFastLineSeries then draws every point instead of a
  // searched window.
  if (!x_.empty() && x < x_.back()) x_sorted_ = false;
  x_.push_back(x);
  y_.push_back(y);
  // The label vector is grown only once some point has a label, and earlier points get empty
  // labels. For example, a label "a" on the third point makes the labels {"", "", "a"}.
  if (!label.isEmpty() || !labels_.empty()) {
    labels_.resize(x_.size());
    labels_.back() = label;
  }
  // Earlier points get an invalid QColor, which ValueColor replaces with the series colour.
  if (color.isValid() || !colors_.empty()) {
    colors_.resize(x_.size());
    colors_.back() = color;
  }
  Changed();
  return Count() - 1;
}

void TChartSeries::Clear() {
  x_.clear();
  y_.clear();
  labels_.clear();
  colors_.clear();
  x_sorted_ = true;
  Changed();
}

QString TChartSeries::Label(int index) const {
  (void)XValue(index);  // range check
  return static_cast<size_t>(index) < labels_.size() ? labels_[static_cast<size_t>(index)] : QString();
}

QColor TChartSeries::ValueColor(int index) const {
  (void)XValue(index);  // range check
  const auto i = static_cast<size_t>(index);
  return i < colors_.size() && colors_[i].isValid() ? colors_[i] : color_;
}

int TChartSeries::CalcXPosValue(double value) const {
  // Without a parent chart, the pixel is 0.
  return chart_ ? chart_->Axis(HorizAxis == THorizAxis::Bottom ? TAxisSide::Bottom : TAxisSide::Top)
                      .CalcPosValue(value)
                : 0;
}

int TChartSeries::CalcYPosValue(double value) const {
  return chart_ ? chart_->Axis(VertAxis == TVertAxis::Left ? TAxisSide::Left : TAxisSide::Right)
                      .CalcPosValue(value)
                : 0;
}

namespace {
bool Extent(const std::vector<double>& values, double& low, double& high) {
  // On empty input, low and high are left untouched.
  if (values.empty()) return false;
  const auto [min, max] = std::minmax_element(values.begin(), values.end());
  low = *min;
  high = *max;
  return true;
}
}  // namespace

bool TChartSeries::XRange(double& low, double& high) const { return Extent(x_, low, high); }
bool TChartSeries::YRange(double& low, double& high) const { return Extent(y_, low, high); }

void TChartSeries::Changed() const {
  if (chart_) chart_->Invalidate();
}
