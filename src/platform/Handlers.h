#pragma once

#include <functional>

class QString;

class QAbstractButton;
class QAbstractSlider;
class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QRadioButton;
class QWidget;

// The event rules the windows rely on, in one place. Every handler runs
// through the application's guard.
using THandler = std::function<void()>;

// A button's or check box's click: only the user's click runs it, by mouse or
// by keyboard (Space; Enter or Return on a push button); setting a check box
// from code runs no handler.
void OnClick(QAbstractButton* button, THandler handler);

// A radio button's click runs whenever the button becomes checked, by the
// user or by code (setChecked(true) on an unchecked button).
void OnClick(QRadioButton* button, THandler handler);

// A mouse-up handler runs only on the user's action, after the control has
// handled it (a check box or radio button has already changed state). On a
// button, check box or radio button the keyboard acts as the mouse does: Space,
// Enter or Return on a push button, and the arrow keys that move the check
// within a group of radio buttons, run it too, so what the window shows is
// what it uses. Code that sets the state runs nothing.
void OnMouseUp(QWidget* control, THandler handler);

// Runs the handler after the control has seen each event of the type (a
// resize, the keyboard focus coming in, ...).
void OnEvent(QWidget* control, int eventType, THandler handler);

// A scroll bar's or track bar's change handler runs on every actual change of
// its position, also when code sets it.
void OnChange(QAbstractSlider* slider, THandler handler);

// A list's selection handler runs when the user selects an entry, by mouse or
// by keyboard; setting the index from code (SetListIndex) runs none.
void OnSelect(QListWidget* list, THandler handler);
void OnSelect(QComboBox* box, THandler handler);
void SetListIndex(QListWidget* list, int index);

// Checks a button from code without running its click handler (a radio
// button checked with setChecked runs it), for code that applies the
// button's effect itself.
void SetCheckedQuietly(QAbstractButton* button, bool checked);
void SetListIndex(QComboBox* box, int index);

// A menu item whose choice runs the handler; returns the item.
QAction* AddMenuItem(QMenu* menu, const QString& text, THandler handler);
