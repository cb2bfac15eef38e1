#include "support/UserInput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

void ClickAsUser(QWidget* control) {
  const QPointF local = QRectF(control->rect()).center();
  const QPointF global = control->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(control, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(control, &release);
}
