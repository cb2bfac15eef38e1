#pragma once

class QPoint;
class QWidget;

// A user's left click in the middle of a control, delivered through the
// application as the window system would (press, then release).
void ClickAsUser(QWidget* control);

// A user's drag with the left button from one point of a control to another:
// press, a move to the end with the button held, release there.
void DragAsUser(QWidget* control, const QPoint& from, const QPoint& to);

// A user's press and release of a key (Qt::Key) in a control.
void PressKeyAsUser(QWidget* control, int key);
