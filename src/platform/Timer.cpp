#include "platform/Timer.h"

#include "platform/Application.h"
#include "platform/Progress.h"

TTimer::TTimer(QObject* parent, int intervalMs, THandler onTimer) : QTimer(parent) {
  setInterval(intervalMs);
  // A tick that falls while long work lets the windows paint is skipped:
  // handlers run between pieces of work, never inside one.
  connect(this, &QTimer::timeout, this, [h = std::move(onTimer)] {
    if (!TProgress::LettingWindowsPaint()) TApplication::Guard(h);
  });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled)
    start();
  else
    stop();
}
