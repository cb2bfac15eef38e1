/*
 * Simulates a user's mouse and keyboard input for window tests. Clicks land on the point
 * ClickPoint picks and are either sent to the control at once, posted to the event queue, or
 * handed to the top-level window's platform window through QTest, so that Qt's own routing, modal
 * blocking included, decides who gets them. Keys go to whichever widget has the focus, and a drag
 * is a press, two moves and a release sent straight to the control.
 */
#include "support/UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Where a user clicks a control: in its middle; a check box or radio button
// takes clicks on its mark and caption only, which start at its left edge.
QPointF ClickPoint(QWidget* control) {
  QPointF local = QRectF(control->rect()).center();
  // Every QAbstractButton, push buttons included, is clicked 8 pixels in from its left edge, or at
  // its centre when narrower: a 200-by-20 check box is clicked at (8, 10), a 10-wide one at (5,
  // 10).
  if (qobject_cast<QAbstractButton*>(control)) local.setX(std::min(local.x(), 8.0));
  return local;
}

}  // namespace

void ClickAsUser(QWidget* control) {
  const QPointF local = ClickPoint(control);
  const QPointF global = control->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(control, &press);
  // The release reports no buttons held, since the left button is up once it is released; the
  // press before it reports the left button held.
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(control, &release);
}

void PostClickAsUser(QWidget* control) {
  const QPointF local = ClickPoint(control);
  const QPointF global = control->mapToGlobal(local);
  // Qt's event queue takes ownership of posted events, so they are allocated with new; neither
  // reaches the control until events are processed.
  QApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
  QApplication::postEvent(control, new QMouseEvent(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}

void ClickThroughWindowSystem(QWidget* control) {
  QWidget* window = control->window();
  // QTest::mouseClick on a QWindow takes a point in that window's coordinates, so the click point
  // is mapped from the control to its top-level widget.
  const QPoint at = control->mapTo(window, ClickPoint(control).toPoint());
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

void TabToAsUser(QWidget* control) {
  QWidget* window = control->window();
  // The window is shown and activated, and pending events are processed, before the focus is set,
  // so the focus change reaches an active window.
  window->show();
  window->activateWindow();
  QApplication::processEvents();
  // TabFocusReason makes controls react as to a tab, such as a line edit selecting its text.
  control->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
}

void KeyAsUser(int key, const QString& text, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) {
    // ADD_FAILURE marks the test failed but lets it go on, so the key is simply not delivered.
    ADD_FAILURE() << "no control has the keyboard focus";
    return;
  }
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(focus, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(focus, &release);
}

void DragAsUser(QWidget* control, QPoint from, QPoint to) {
  auto send = [control](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(control->mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(control, &event);
  };
  send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  // A midway move comes before the final one so that code tracking motion sees movement with the
  // button held; from (0, 0) to (10, 5) moves through (5, 3), as QPoint division rounds 2.5 up.
  send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
