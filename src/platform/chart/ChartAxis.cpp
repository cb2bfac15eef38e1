#include "platform/chart/ChartAxis.h"

#include "platform/Application.h"
#include "platform/chart/Chart.h"

#include <QFontMetrics>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The tick step nearest to span / count among 1, 2 and 5 times a power of ten.
double ReadableStep(double span, int count) {
  const double raw = span / std::max(1, count);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0})
    if (raw <= factor * power) return factor * power;
  return 10 * power;
}

// The smallest of 1, 2 and 5 times a power of ten that is at least minimum,
// so that a thinned increment stays a round multiple of the one asked for.
double RoundFactor(double minimum) {
  if (!(minimum < 1e15)) return minimum;  // no tick fits: the axis shows none
  double factor = 1;
  for (double power = 1; factor < minimum; power *= 10)
    for (double f : {1.0, 2.0, 5.0, 10.0})
      if ((factor = f * power) >= minimum) break;
  return factor;
}

// Every how many points a text label goes: 1 to 6, then counts that divide
// hours and days of minute or second blocks.
int RoundStride(int minimum) {
  for (int stride : {1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30, 60, 120, 180, 240, 360, 720, 1440})
    if (stride >= minimum) return stride;
  return (minimum + 1439) / 1440 * 1440;
}

// Labels lie at least this far apart (pixels), beyond their own extent.
constexpr int kLabelGap = 8;

// The share of a value axis left above its highest value, so that the
// highest point or bar stays clear of the plot area's border.
constexpr double kHeadroom = 0.05;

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

double TChartAxis::ShownMinimum() const {
  chart_.EnsureLayout();
  return axis_->range().lower;
}

double TChartAxis::ShownMaximum() const {
  chart_.EnsureLayout();
  return axis_->range().upper;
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
  const bool hasData = chart_.SeriesExtent(*this, low, high);
  if (hasData && (AutomaticMinimum || AutomaticMaximum)) {
    if (AutomaticMinimum) minimum_ = AutomaticMaximum ? low : std::min(low, maximum_);
    if (AutomaticMaximum) maximum_ = std::max(high, minimum_);
  }
  // The settings hold where the data fits them; beyond, the shown range grows
  // so that every value is seen. The settings themselves stay as they were.
  double shownMin = minimum_, shownMax = maximum_;
  if (hasData) {
    shownMin = std::min(shownMin, low);
    if (high >= shownMax) {
      shownMax = high;
      if (!Horizontal() && LabelStyle == TAxisLabelStyle::Value) shownMax += kHeadroom * (high - shownMin);
    }
  }
  // The drawing axis needs a span; an axis whose ends meet shows one unit around them.
  const bool flat = !(shownMax - shownMin > 1e-12 * std::max(1.0, std::abs(shownMin)));
  axis_->setRange(flat ? shownMin - 0.5 : shownMin, flat ? shownMax + 0.5 : shownMax);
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

// The plot area's last layout, where it is plausible for the target's
// present size; otherwise the target less what titles and the other axis
// usually take.
int TChartAxis::AxisLength() const {
  if (TickRoom() <= 0) return 0;
  const int estimate = std::max(1, TickRoom() - (Horizontal() ? 90 : 70));
  const int laidOut = LengthInPixels();
  return laidOut > 0 && std::abs(laidOut - estimate) < estimate / 2 ? laidOut : estimate;
}

int TChartAxis::LabelExtent(const QVector<QString>& texts) const {
  if (!LabelsVisible) return 0;
  const QFontMetrics font(LabelsFont);
  const double radians = LabelsAngle * std::numbers::pi / 180;
  const double along = Horizontal() ? std::abs(std::cos(radians)) : std::abs(std::sin(radians));
  const double across = Horizontal() ? std::abs(std::sin(radians)) : std::abs(std::cos(radians));
  double extent = 0;
  for (const QString& text : texts) {
    if (text.isEmpty()) continue;
    extent = std::max(extent, font.horizontalAdvance(text) * along + font.height() * across);
  }
  return int(std::ceil(extent));
}

void TChartAxis::Ticks(const QCPRange& range, QVector<double>& ticks, QVector<QString>* labels) const {
  ticks.clear();
  if (labels) labels->clear();
  const int length = AxisLength();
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
    QVector<int> shown;
    for (int i = 0; i < series->Count(); ++i)
      if (range.contains(valueOf(i))) shown.push_back(i);
    if (shown.isEmpty()) return;
    // The labels' room is judged on a sample of them spread over the range.
    QVector<QString> sample;
    const int sampleSize = std::min<int>(int(shown.size()), 64);
    for (int k = 0; k < sampleSize; ++k) {
      const int i = shown[qsizetype(k) * (shown.size() - 1) / std::max(1, sampleSize - 1)];
      sample.push_back(Labelled(series, i, series->Label(i)));
    }
    const int room = LabelExtent(sample) + kLabelGap;
    const int fitting = std::clamp(length / std::max(room, 8), 1, maxTicks);
    const int stride = RoundStride((int(shown.size()) + fitting - 1) / fitting);
    for (qsizetype k = 0; k < shown.size(); k += stride) add(valueOf(shown[k]), series, shown[k], series->Label(shown[k]));
    return;
  }

  const double span = range.size();
  double step = increment_ > 0 ? increment_ : ReadableStep(span, std::max(3, length / 60));
  if (!(step > 0) || !std::isfinite(span / step)) return;
  auto text = [&](double value) { return QString::number(std::abs(value) < step * 1e-9 ? 0.0 : value, 'g', 10); };
  // A step whose labels would run into each other grows to a round multiple.
  const double firstTick = std::ceil(range.lower / step - 1e-9) * step;
  const double lastTick = std::floor(range.upper / step + 1e-9) * step;
  const int room = std::max(LabelExtent({text(firstTick), text(lastTick), text(firstTick + step)}) + kLabelGap, 8);
  const double pixelsPerStep = length * step / span;
  if (pixelsPerStep < room) step *= RoundFactor(room / pixelsPerStep);
  if (span / step > maxTicks) step *= RoundFactor(span / step / maxTicks);
  const double first = std::ceil(range.lower / step - 1e-9);
  for (double k = first; k * step <= range.upper + step * 1e-9; k += 1) add(k * step, nullptr, -1, text(k * step));
}
