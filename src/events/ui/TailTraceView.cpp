/*
 * Keeps a trace layout, its points and a threshold percent, and draws them only inside paintEvent.
 * ShowTrace, SetThreshold and Clear just store state and call update(), so Qt repaints later and
 * several calls in a row cost one paint. Clear drops the points but keeps the old layout, which is
 * not drawn while shown_ is false.
 */
#include "events/ui/TailTraceView.h"

#include <QPainter>
#include <QPolygon>

#include <utility>

TTailTraceView::TTailTraceView(QWidget* parent) : QWidget(parent) {}

void TTailTraceView::ShowTrace(TTraceLayout layout, std::vector<TTracePoint> trace) {
  layout_ = std::move(layout);
  trace_ = std::move(trace);
  shown_ = true;
  update();
}

void TTailTraceView::SetThreshold(int percent) {
  threshold_ = percent;
  update();
}

void TTailTraceView::Clear() {
  shown_ = false;
  trace_.clear();
  update();
}

void TTailTraceView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  // Cleared or never shown: only the background fill, so no stale frame, labels or threshold line
  // appear.
  if (!shown_) return;
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, layout_.Width, layout_.Height);
  for (const TTraceLine& line : layout_.Lines)
    painter.drawLine(line.From.X, line.From.Y, line.To.X, line.To.Y);
  for (const TTraceLabel& label : layout_.Labels)
    painter.drawText(QRect(label.At.X, label.At.Y, 200, 20), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(label.Text));
  // The points are joined in their stored order as one polyline.
  QPolygon polyline;
  polyline.reserve(int(trace_.size()));
  for (const TTracePoint& p : trace_) polyline << QPoint(p.X, p.Y);
  painter.setPen(QColor(0, 0, 160));
  painter.drawPolyline(polyline);
  // Red over the blue signal, so the threshold stands out where they cross.
  const TTraceLine line = layout_.ThresholdLine(threshold_);
  // The line's geometry comes from the layout for the current percent, so SetThreshold moves it
  // without touching the stored trace points.
  painter.setPen(QPen(Qt::red, 1));
  painter.drawLine(line.From.X, line.From.Y, line.To.X, line.To.Y);
}
