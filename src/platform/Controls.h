#pragma once

#include <QString>

#include <utility>

class QLabel;
class QWidget;

// Creates a control named as in its window's description, so tests,
// screenshots and the accessibility bus can find it:
//   auto* open = NewControl<QPushButton>("FileOpenBitBtn", "Open", panel);
template <class T, class... Args>
T* NewControl(const char* name, Args&&... args) {
  auto* control = new T(std::forward<Args>(args)...);
  control->setObjectName(name);
  return control;
}

// A label naming a control: it becomes the control's buddy, and so its
// accessible name.
QLabel* LabelFor(const QString& text, QWidget* control);
