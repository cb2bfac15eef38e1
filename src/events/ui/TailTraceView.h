#pragma once

#include "events/tail/TailTrace.h"

#include <QWidget>

#include <vector>

// The raw trace of the tail suspension window: its frame, axes, ticks and
// labels, the signal and the amplitude threshold line, all drawn when the
// widget paints. The trace is kept until it is drawn anew or cleared; the
// threshold line moves over it without redrawing the signal's geometry.
class TTailTraceView : public QWidget {
 public:
  explicit TTailTraceView(QWidget* parent = nullptr);

  void ShowTrace(TTraceLayout layout, std::vector<TTracePoint> trace);
  void SetThreshold(int percent);
  // Blank: the canvas's colour, nothing drawn.
  void Clear();

  bool HasTrace() const { return shown_; }
  const TTraceLayout& Layout() const { return layout_; }
  const std::vector<TTracePoint>& Trace() const { return trace_; }
  int Threshold() const { return threshold_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool shown_ = false;
  TTraceLayout layout_;
  std::vector<TTracePoint> trace_;
  int threshold_ = 0;
};
