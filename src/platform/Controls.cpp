/*
 * Builds a label and sets the control as its buddy.
 */
#include "platform/Controls.h"

#include <QLabel>

QLabel* LabelFor(const QString& text, QWidget* control) {
  auto* label = new QLabel(text);
  label->setBuddy(control);
  return label;
}
