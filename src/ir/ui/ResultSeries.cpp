/*
 * Gives each result series its title and colour once, at construction. Line series also get a
 * pointer shape and size; bar series get their marks hidden.
 */
#include "ir/ui/ResultSeries.h"

namespace {

void Look(TLineSeries& s, const QString& title, const QColor& colour, TPointerStyle style, int size) {
  s.Title = title;
  s.SetSeriesColor(colour);
  s.Pointer.Style = style;
  // Equal width and height keep each pointer symmetric.
  s.Pointer.HorizSize = s.Pointer.VertSize = size;
}

void Look(TBarSeries& s, const QString& title, const QColor& colour) {
  s.Title = title;
  s.SetSeriesColor(colour);
  s.MarksVisible = false;
}

}  // namespace

TResultSeries::TResultSeries() {
  Look(Series7, "Total Activity", Qt::red, TPointerStyle::Rectangle, 4);
  Look(Series8, "Horizontal", Qt::blue, TPointerStyle::Circle, 5);
  Look(Series9, "Vertical", Qt::yellow, TPointerStyle::Triangle, 5);
  Look(Series10, "Gross Move", Qt::blue, TPointerStyle::Circle, 5);
  Look(Series11, "Fine Move", QColor(0, 0, 128), TPointerStyle::Circle, 5);
  Look(Series12, "Light", Qt::white);
  Look(Series13, "Dark", Qt::black);
  Look(BarSeries1, "Light", Qt::white);
  Look(BarSeries2, "Dark", Qt::black);
}
