/*
 * Creates named date and time editors with fixed display formats and the holds text as tooltip;
 * dates are limited to the years 100 through 9999.
 */
#include "platform/DateTimePickers.h"

#include "platform/Controls.h"

#include <QDateEdit>
#include <QTimeEdit>

QDateEdit* NewDatePicker(const char* name, const QString& holds) {
  auto* picker = NewControl<QDateEdit>(name);
  picker->setDisplayFormat("yyyy-MM-dd");
  picker->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  picker->setToolTip(holds);
  return picker;
}

QTimeEdit* NewTimePicker(const char* name, const QString& holds) {
  auto* picker = NewControl<QTimeEdit>(name);
  picker->setDisplayFormat("HH:mm:ss");
  picker->setToolTip(holds);
  return picker;
}
