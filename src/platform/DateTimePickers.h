#pragma once

#include <QString>

class QDateEdit;
class QTimeEdit;

// Date and time pickers in the workstation's fixed forms ("yyyy-MM-dd",
// "HH:mm:ss"), whatever the user's locale, so every window shows a date as
// the others do. holds says what the picker holds, for its tooltip.
QDateEdit* NewDatePicker(const char* name, const QString& holds);
QTimeEdit* NewTimePicker(const char* name, const QString& holds);
