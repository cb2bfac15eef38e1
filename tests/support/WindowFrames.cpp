/*
 * Provides the frame cases window tests loop over, and installs a frame report answering with one
 * case's margins, restoring the report it replaced when destroyed.
 */
#include "support/WindowFrames.h"

#include <QWidget>

const std::vector<TFrameCase>& WindowManagerFrames() {
  static const std::vector<TFrameCase> frames = {
      {"none", {}, false},
      {"openbox", {1, 20, 1, 5}, false},
      {"larger", {8, 38, 8, 8}, false},
      {"largest, known at once", {20, 60, 20, 20}, true},
  };
  return frames;
}

TGivenFrames::TGivenFrames(const TFrameCase& frame)
    : previous_(InstallFrameReport([frame](const QWidget& window) {
        // A case not known before show reports empty margins until the window is visible.
        return frame.KnownBeforeShow || window.isVisible() ? frame.Margins : QMargins();
      })) {}

TGivenFrames::~TGivenFrames() { InstallFrameReport(previous_); }

QRect FramedGeometry(const QWidget& window, const QMargins& frame) {
  return QRect(window.pos(), window.size().grownBy(frame));
}
