#pragma once

#include "platform/Handlers.h"

#include <QTimer>

// A message-loop timer whose handler runs through the application's guard.
// Its ticks are skipped while a progress dialog lets the windows paint in
// the middle of long work (see TProgress).
class TTimer : public QTimer {
 public:
  TTimer(QObject* parent, int intervalMs, THandler onTimer);

  bool Enabled() const { return isActive(); }
  // Enabling starts counting the interval anew.
  void SetEnabled(bool enabled);
};
