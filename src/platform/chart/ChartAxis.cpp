#include "platform/chart/ChartAxis.h"

#include "platform/Application.h"
#include "platform/chart/Chart.h"

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace {

// The tick step nearest to span / count among 1, 2 and 5 times a power of ten.
double ReadableStep(double span, int count) {
  const double raw = span / std::max(1, count);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0})
    if (raw <= factor * power) return factor * power;
  return 10 * power;
}

}  // namespace

TChartAxis::TChartAxis(TChart& chart, QCPAxis* axis, TAxisSide side)
    : chart_(chart), axis_(axis), side_(side) {
  Visible = side == TAxisSide::Bottom || side == TAxisSide::Left;
}

// Written so that a value that is not a number is refused too.
void TChartAxis::SetMinimum(double value) {
  if (!(value <= maximum_)) throw EPlatformError("Axis Minimum Value must be <= Maximum");
  minimum_ = value;
  chart_.Invalidate();
}

void TChartAxis::SetMaximum(double value) {
  if (!(value >= minimum_)) throw EPlatformError("Axis Maximum Value must be >= Minimum");
  maximum_ = value;
  chart_.Invalidate();
}

void TChartAxis::SetMinMax(double minimum, double maximum) {
  if (!(minimum <= maximum)) throw EPlatformError("Axis Minimum Value must be <= Maximum");
  minimum_ = minimum;
  maximum_ = maximum;
  chart_.Invalidate();
}

void TChartAxis::SetIncrement(double value) {
  if (!(value >= 0)) throw EPlatformError("Axis increment must be >= 0");
  increment_ = value;
  chart_.Invalidate();
}

int TChartAxis::LengthInPixels() const {
  const QRect area = axis_->axisRect()->rect();
  return Horizontal() ? area.width() : area.height();
}

// Ticks are chosen before the plot area is laid out (their labels decide its
// margins), so they are chosen from the size of the whole target.
int TChartAxis::TickRoom() const {
  const QRect target = axis_->parentPlot()->viewport();
  return Horizontal() ? target.width() : target.height();
}

int TChartAxis::CalcPosValue(double value) const {
  chart_.EnsureLayout();
  const double pixel = axis_->coordToPixel(value);
  if (!std::isfinite(pixel)) return 0;
  return static_cast<int>(std::clamp(pixel, -1.0e6, 1.0e6));
}

double TChartAxis::CalcPosPoint(int pixel) const {
  chart_.EnsureLayout();
  if (LengthInPixels() <= 0) return minimum_;
  return axis_->pixelToCoord(pixel);
}

void TChartAxis::Apply() {
  double low = 0, high = 0;
  if ((AutomaticMinimum || AutomaticMaximum) && chart_.SeriesExtent(*this, low, high)) {
    if (AutomaticMinimum) minimum_ = AutomaticMaximum ? low : std::min(low, maximum_);
    if (AutomaticMaximum) maximum_ = std::max(high, minimum_);
  }
  // The drawing axis needs a span; an axis whose ends meet shows one unit around them.
  const bool flat = !(maximum_ - minimum_ > 1e-12 * std::max(1.0, std::abs(minimum_)));
  axis_->setRange(flat ? minimum_ - 0.5 : minimum_, flat ? maximum_ + 0.5 : maximum_);
  axis_->setRangeReversed(Inverted);
  axis_->setVisible(Visible);
  axis_->grid()->setVisible(Visible && GridVisible);
  axis_->setLabel(Title);
  axis_->setLabelFont(TitleFont);
  axis_->setLabelColor(TitleColor);
  axis_->setTickLength(0, std::max(0, TickLength));
  axis_->setSubTicks(false);
  axis_->setTickLabels(LabelsVisible);
  axis_->setTickLabelFont(LabelsFont);
  // Our angle turns counter-clockwise; the drawing axis keeps text upright
  // within -90..90 degrees clockwise.
  double angle = std::fmod(-LabelsAngle, 360.0);
  if (angle > 180) angle -= 360;
  if (angle <= -180) angle += 360;
  if (angle > 90) angle -= 180;
  if (angle < -90) angle += 180;
  axis_->setTickLabelRotation(angle);
}

TChartSeries* TChartAxis::LabelSeries() const {
  for (int i = 0; i < chart_.SeriesCount(); ++i) {
    TChartSeries* series = chart_.Series(i);
    if (series->Active() && series->Count() > 0 && chart_.IsOnAxis(*series, *this)) return series;
  }
  return nullptr;
}

QString TChartAxis::Labelled(TChartSeries* series, int index, QString text) const {
  if (chart_.OnGetAxisLabel)
    TApplication::Guard([&] { chart_.OnGetAxisLabel(chart_, const_cast<TChartAxis&>(*this), series, index, text); });
  return text;
}

void TChartAxis::Ticks(const QCPRange& range, QVector<double>& ticks, QVector<QString>* labels) const {
  ticks.clear();
  if (labels) labels->clear();
  const int length = TickRoom();
  if (length <= 0) return;
  const int maxTicks = std::clamp(length / 8, 2, 1000);
  auto add = [&](double value, TChartSeries* series, int index, const QString& text) {
    ticks.push_back(value);
    if (labels) labels->push_back(Labelled(series, index, text));
  };

  if (LabelStyle == TAxisLabelStyle::Text) {
    TChartSeries* series = LabelSeries();
    if (!series) return;
    auto valueOf = [&](int i) { return Horizontal() ? series->XValue(i) : series->YValue(i); };
    int shown = 0;
    for (int i = 0; i < series->Count(); ++i) shown += range.contains(valueOf(i)) ? 1 : 0;
    const int stride = std::max(1, (shown + maxTicks - 1) / maxTicks);
    for (int i = 0, k = 0; i < series->Count(); ++i) {
      if (!range.contains(valueOf(i))) continue;
      if (k++ % stride == 0) add(valueOf(i), series, i, series->Label(i));
    }
    return;
  }

  const double span = range.size();
  double step = increment_ > 0 ? increment_ : ReadableStep(span, std::max(2, length / 60));
  if (!(step > 0) || !std::isfinite(span / step)) return;
  if (span / step > maxTicks) step *= std::ceil(span / step / maxTicks);
  const double first = std::ceil(range.lower / step - 1e-9);
  for (double k = first; k * step <= range.upper + step * 1e-9; k += 1) {
    const double value = k * step;
    add(value, nullptr, -1, QString::number(std::abs(value) < step * 1e-9 ? 0.0 : value, 'g', 10));
  }
}
