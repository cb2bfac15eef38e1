#pragma once

#include <cstdint>
#include <vector>

#include <QColor>

#include "sleep/viewer/ExpandedTrace.h"
#include "sleep/viewer/PageEnvelope.h"

class QPainter;
class QSize;

// The viewer's colours (the panels and images are navy).
inline const QColor kViewerNavy(0x00, 0x00, 0x80);
inline const QColor kViewerAqua(0x00, 0xFF, 0xFF);
inline const QColor kViewerGrey(0x80, 0x80, 0x80);

// Colour of an epoch state on the page image: white unscored, red wake, green
// sleep; a value no scoring writes (from a foreign score file) in silver.
QColor StateColour(int8_t state);

// Where a signal value is drawn: baseline - value x gain, the baseline half
// way down for the raw signal and two thirds down for the converted one.
struct TSignalScale {
  double Gain = 0.5;
  bool Raw = false;
  int Y(float value, int height) const;
};

// One page of 120 epochs: the cell grid, the mark of the current cell, and the
// envelope of each epoch in its state's colour; the first column of every
// cell in aqua. Cells past the recording's end stay blank.
struct TPageScene {
  const TPageEnvelope* Envelope = nullptr;
  const std::vector<int8_t>* States = nullptr;
  int FirstEpoch = 0;       // of the page
  int MarkedPosition = -1;  // the current cell, or -1
  TSignalScale Scale;
};
// The left margin of the cells on an image of that width.
int PageCellMargin(int width);
void PaintSleepPage(QPainter& painter, QSize size, const TPageScene& scene);

// The expanded view of the previous, current and next epoch.
void PaintExpandedTrace(QPainter& painter, QSize size, const std::vector<TTraceColumn>& trace,
                        const TSignalScale& scale);
