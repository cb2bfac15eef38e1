#pragma once

#include <utility>

// Creates a control named as in its window's description, so tests,
// screenshots and the accessibility bus can find it:
//   auto* open = NewControl<QPushButton>("FileOpenBitBtn", "Open", panel);
template <class T, class... Args>
T* NewControl(const char* name, Args&&... args) {
  auto* control = new T(std::forward<Args>(args)...);
  control->setObjectName(name);
  return control;
}
