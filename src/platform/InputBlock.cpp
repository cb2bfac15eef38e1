/*
 * Installs itself as an application-wide filter that swallows every input event; the destructor
 * flushes pending events through it before removing it.
 */
#include "platform/InputBlock.h"

#include <QApplication>
#include <QEvent>

TInputBlock::TInputBlock() { QApplication::instance()->installEventFilter(this); }

TInputBlock::~TInputBlock() {
  ProcessEvents();
  QApplication::instance()->removeEventFilter(this);
}

void TInputBlock::ProcessEvents() { QApplication::processEvents(); }

bool TInputBlock::eventFilter(QObject*, QEvent* event) { return event->isInputEvent(); }
