#pragma once

#include <QString>

class QDateEdit;
class QTimeEdit;

// Date and time pickers in the fixed formats "yyyy-MM-dd" and "HH:mm:ss",
// named as in their window's description; holds says what they hold, for a
// picker without a label of its own.
QDateEdit* NewDatePicker(const char* name, const QString& holds);
QTimeEdit* NewTimePicker(const char* name, const QString& holds);
