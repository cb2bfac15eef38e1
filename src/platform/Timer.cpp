#include "platform/Timer.h"

#include "platform/Application.h"

TTimer::TTimer(QObject* parent, int intervalMs, THandler onTimer) : QTimer(parent) {
  setInterval(intervalMs);
  connect(this, &QTimer::timeout, this, [h = std::move(onTimer)] { TApplication::Guard(h); });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled)
    start();
  else
    stop();
}
