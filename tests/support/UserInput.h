#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

// A user's left click on a control (in its middle; on a button's mark), delivered
// through the application as the window system would (press, then release).
void ClickAsUser(QWidget* control);

// The same click, queued as the window system queues it: it reaches the
// control when the program next processes its events.
void PostClickAsUser(QWidget* control);

// The same click as the window system delivers it, to the window that holds
// the control: a modal dialog in front of that window drops it, as it drops
// a real click.
void ClickThroughWindowSystem(QWidget* control);

// The user tabs to a control (its window becomes active, an edit's text is
// selected), as a keyboard user reaches it.
void TabToAsUser(QWidget* control);

// A key the user presses and releases, delivered to whichever control has the
// keyboard focus (the arrow keys of a radio group move it); text is what the
// key types, if anything.
void KeyAsUser(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The user presses the left button at one point of a control, drags to
// another and releases there.
void DragAsUser(QWidget* control, QPoint from, QPoint to);
