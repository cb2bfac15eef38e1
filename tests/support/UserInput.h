#pragma once

#include <Qt>

class QWidget;

// A user's left click in the middle of a control, delivered through the
// application as the window system would (press, then release).
void ClickAsUser(QWidget* control);

// A user's key stroke (press, then release), delivered to the widget that has
// the keyboard focus as the window system would; returns that widget, or
// nullptr when nothing has the focus and the key went nowhere.
QWidget* PressKeyAsUser(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
