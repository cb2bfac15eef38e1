#pragma once

#include <QObject>

// While it lives, the user's input to every window (mouse, wheel, keys,
// touch, tablet, context menus) is dropped, whether it arrives during the
// work or was already waiting: work that lets the windows paint between its
// steps takes no clicks meant for a screen about to change, and none arrive
// late, after it has ended. No dialog may be shown while it lives.
class TInputBlock : public QObject {
 public:
  TInputBlock();
  // Drops what input arrived since the last ProcessEvents, then lets input
  // through again.
  ~TInputBlock() override;
  TInputBlock(const TInputBlock&) = delete;
  TInputBlock& operator=(const TInputBlock&) = delete;

  // Lets the windows paint and the timers run; input is dropped.
  void ProcessEvents();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
