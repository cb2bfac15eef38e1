#pragma once

#include "platform/Handlers.h"

#include <QTimer>

// A message-loop timer whose handler runs through the application's guard.
class TTimer : public QTimer {
 public:
  TTimer(QObject* parent, int intervalMs, THandler onTimer);

  bool Enabled() const { return isActive(); }
  // Enabling starts counting the interval anew.
  void SetEnabled(bool enabled);
};
