/*
 * Pairs each push on Qt's override-cursor stack with a pop in the destructor, so cursors nest; the
 * asking cursor pushes its arrow only over an existing override, and pops only what it pushed.
 */
#include "platform/BusyCursor.h"

#include <QApplication>
#include <QCursor>

TBusyCursor::TBusyCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

TBusyCursor::~TBusyCursor() { QApplication::restoreOverrideCursor(); }

TAskingCursor::TAskingCursor() : overridden_(QApplication::overrideCursor() != nullptr) {
  if (overridden_) QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
}

TAskingCursor::~TAskingCursor() {
  if (overridden_) QApplication::restoreOverrideCursor();
}
