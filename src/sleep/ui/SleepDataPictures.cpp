#include "sleep/ui/SleepDataPictures.h"

#include <QPainter>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace {

void FrameImage(QPainter& painter, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), kViewerNavy);
  painter.setPen(Qt::white);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
}

}  // namespace

QColor StateColour(int8_t state) {
  switch (state) {
    case 0: return Qt::white;
    case 1: return QColor(0xFF, 0x00, 0x00);
    case 2: return QColor(0x00, 0x80, 0x00);
    default: return QColor(0xC0, 0xC0, 0xC0);
  }
}

int TSignalScale::Y(float value, int height) const {
  const double baseline = Raw ? height / 2.0 : height * 2.0 / 3.0;
  // However far the user zooms in, a line stays a line a little beyond the
  // image rather than a coordinate past int's range.
  const double limit = 4.0 * (height + 1);
  return int(std::lround(std::clamp(baseline - double(value) * Gain, -limit, limit)));
}

int PageCellMargin(int width) { return (width - kPageColumns) / 2; }

void PaintSleepPage(QPainter& painter, QSize size, const TPageScene& scene) {
  FrameImage(painter, size);
  const int m = PageCellMargin(size.width());
  const int h = size.height();
  painter.setPen(kViewerGrey);
  for (int k = 0; k < kEpochsPerPage; ++k) painter.drawLine(m + kCellWidth * k, 0, m + kCellWidth * k, h - 1);
  painter.setPen(Qt::white);
  for (int k = 0; k <= kEpochsPerPage; k += 6) painter.drawLine(m + kCellWidth * k, 0, m + kCellWidth * k, h - 1);
  if (scene.MarkedPosition >= 0)
    painter.fillRect(m + kCellWidth * scene.MarkedPosition + 1, 1, 8, h - 2, kViewerAqua);
  if (!scene.Envelope || !scene.States) return;

  const TPageEnvelope& envelope = *scene.Envelope;
  for (int c = 0; c < envelope.Columns(); ++c) {
    if (c % kCellWidth == 0) {
      const size_t epoch = size_t(scene.FirstEpoch + c / kCellWidth);
      painter.setPen(epoch < scene.States->size() ? StateColour((*scene.States)[epoch]) : kViewerGrey);
    }
    painter.drawLine(m + c, scene.Scale.Y(envelope.Max[size_t(c)], h), m + c,
                     scene.Scale.Y(envelope.Min[size_t(c)], h));
  }
  // Each cell's first column in aqua marks where one epoch ends and the next begins.
  painter.setPen(kViewerAqua);
  for (int c = 0; c < envelope.Columns(); c += kCellWidth)
    painter.drawLine(m + c, scene.Scale.Y(envelope.Max[size_t(c)], h), m + c,
                     scene.Scale.Y(envelope.Min[size_t(c)], h));
}

void PaintExpandedTrace(QPainter& painter, QSize size, const std::vector<TTraceColumn>& trace,
                        const TSignalScale& scale) {
  FrameImage(painter, size);
  const int w = size.width(), h = size.height();
  painter.drawLine(w / 3, 0, w / 3, h - 1);
  painter.drawLine(2 * w / 3, 0, 2 * w / 3, h - 1);
  const TTraceColumn* previous = nullptr;
  for (const TTraceColumn& column : trace) {
    // The line from the last sample of the column before, then the column's
    // spread: what drawing every sample would show, one line per pixel.
    if (previous) painter.drawLine(previous->X, scale.Y(previous->Last, h), column.X, scale.Y(column.First, h));
    painter.drawLine(column.X, scale.Y(column.Max, h), column.X, scale.Y(column.Min, h));
    previous = &column;
  }
}
