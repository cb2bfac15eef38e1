#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QVector>

class QCPAxis;
class QCPRange;
class TChart;
class TChartSeries;

enum class TAxisSide { Bottom, Left, Top, Right };

// Value: ticks at multiples of the increment, labelled with their value.
// Text: a tick at each point of the first shown series on the axis, labelled
// with the point's label.
enum class TAxisLabelStyle { Value, Text };

// One of a chart's four axes. The look fields take effect at the chart's next
// drawing (TChart::Invalidate asks for one); the range setters refuse an
// inconsistent range with the chart component's own texts.
class TChartAxis {
 public:
  TChartAxis(TChart& chart, QCPAxis* axis, TAxisSide side);

  TAxisSide Side() const { return side_; }
  bool Horizontal() const { return side_ == TAxisSide::Bottom || side_ == TAxisSide::Top; }

  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  double Increment() const { return increment_; }
  void SetMinimum(double value);
  void SetMaximum(double value);
  void SetMinMax(double minimum, double maximum);
  // 0 lets the axis choose a readable step.
  void SetIncrement(double value);
  // The range drawn: the settings, grown to show every value (see Apply).
  double ShownMinimum() const;
  double ShownMaximum() const;
  bool Automatic() const { return AutomaticMinimum && AutomaticMaximum; }
  void SetAutomatic(bool automatic) { AutomaticMinimum = AutomaticMaximum = automatic; }

  bool AutomaticMinimum = true;
  bool AutomaticMaximum = true;
  bool Inverted = false;
  bool Visible = true;
  QString Title;
  QFont TitleFont;
  QColor TitleColor = Qt::black;
  int TickLength = 4;
  bool LabelsVisible = true;
  QFont LabelsFont;
  int LabelsAngle = 0;  // degrees counter-clockwise
  TAxisLabelStyle LabelStyle = TAxisLabelStyle::Value;
  bool GridVisible = true;

  // Pixel of a value (fractions truncated) and value of a pixel, in the target
  // being drawn: the screen, or the picture during an export.
  int CalcPosValue(double value) const;
  double CalcPosPoint(int pixel) const;

  // The ticks and their labels for the shown range, thinned so that no two
  // labels overlap: a value axis's increment grows to a round multiple, a
  // text axis labels every n-th point (1-6, 10, 12, 15, ... 60, ... 1440).
  void Ticks(const QCPRange& range, QVector<double>& ticks, QVector<QString>* labels) const;

 private:
  friend class TChart;
  // Writes the settings to the drawing axis; automatic ends take the extent of
  // the series drawn against the axis, and the shown range grows beyond fixed
  // ends to show every value, with headroom above a value axis's highest.
  void Apply();
  int LengthInPixels() const;
  int TickRoom() const;
  int AxisLength() const;
  // The widest extent of the texts along the axis, in the labels' font and angle.
  int LabelExtent(const QVector<QString>& texts) const;
  TChartSeries* LabelSeries() const;
  QString Labelled(TChartSeries* series, int index, QString text) const;

  TChart& chart_;
  QCPAxis* axis_;
  TAxisSide side_;
  double minimum_ = 0, maximum_ = 10, increment_ = 0;
};
