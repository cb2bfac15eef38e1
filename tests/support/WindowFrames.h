#pragma once

#include "platform/Forms.h"

#include <QMargins>
#include <QRect>

#include <vector>

class QWidget;

// A frame as a window manager draws it around the program's windows. Most
// window managers frame a window only once it is shown, so before its first
// opening they report nothing; some report the frame from the start.
struct TFrameCase {
  const char* Name;
  QMargins Margins;
  bool KnownBeforeShow;
};

// No frame, openbox's 20-pixel title bar with its thin borders and bottom
// handle, a larger one, and a still larger one known from the start.
const std::vector<TFrameCase>& WindowManagerFrames();

// While it lives, the window system reports the case's frame as a window
// manager would.
class TGivenFrames {
 public:
  explicit TGivenFrames(const TFrameCase& frame);
  ~TGivenFrames();
  TGivenFrames(const TGivenFrames&) = delete;
  TGivenFrames& operator=(const TGivenFrames&) = delete;

 private:
  TFrameReport previous_;
};

// Where the window and the frame around it lie on the screen.
QRect FramedGeometry(const QWidget& window, const QMargins& frame);
