/*
 * Builds a grid row of up-down fields for days, hours, minutes and seconds, days optional, plus
 * matching head rows. Every column gets the minimum width of a probe field sized for the largest
 * day count, so stacked rows align. Seconds and SetSeconds convert through DurationSeconds and
 * SplitDuration, and OnChange hands one handler to every present field.
 */
#include "platform/DurationUpDown.h"

#include "common/Duration.h"
#include "platform/UpDown.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

// The width a field needs for the largest day count.
int FieldWidth() {
  // A throwaway field set to the day range measures the width.
  TUpDown probe;
  probe.SetRange(0, INT16_MAX);
  return probe.sizeHint().width();
}

QGridLayout* FieldRow(QWidget* row) {
  auto* layout = new QGridLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  return layout;
}

// Equal columns of at least a field's width, so every row shares them.
void ShareColumns(QGridLayout* layout, int columns) {
  const int width = FieldWidth();
  for (int c = 0; c < columns; ++c) {
    layout->setColumnMinimumWidth(c, width);
    layout->setColumnStretch(c, 1);
  }
}

}  // namespace

TDurationUpDown::TDurationUpDown(const TDurationLook& look, QWidget* parent) : QWidget(parent) {
  const char* const fields[] = {"DayUpDown", "HourUpDown", "MinUpDown", "SecUpDown"};
  const char* const units[] = {"days", "hours", "minutes", "seconds"};
  TUpDown** const members[] = {&Day, &Hour, &Min, &Sec};
  QGridLayout* layout = FieldRow(this);
  int column = 0;
  // An empty column would lose its spacing: the slot holds a blank widget.
  if (!look.WithDays && look.DaySlot) layout->addWidget(new QWidget, 0, column++);
  // Without days f starts at 1, so Day stays null and Maxima[0] and Steps[0] go unused.
  for (int f = look.WithDays ? 0 : 1; f < 4; ++f) {
    const QByteArray name = (look.Prefix + fields[f]).toLatin1();
    TUpDown* upDown = NewUpDown(name.constData(), 0, look.Maxima[size_t(f)], 0, look.Steps[size_t(f)]);
    upDown->setKeyboardTracking(!look.Typed);
    upDown->setToolTip(look.Holds + ", " + units[f]);
    layout->addWidget(upDown, 0, column++);
    *members[f] = upDown;
  }
  ShareColumns(layout, column);
  // Focus goes to the first field: Day, or Hour when days are left out.
  setFocusProxy(Day ? Day : Hour);
}

void TDurationUpDown::NameFields(TUpDown*& day, TUpDown*& hour, TUpDown*& min, TUpDown*& sec) const {
  day = Day;
  hour = Hour;
  min = Min;
  sec = Sec;
}

int64_t TDurationUpDown::Seconds() const {
  return DurationSeconds(Day ? Day->Position() : 0, Hour->Position(), Min->Position(), Sec->Position());
}

void TDurationUpDown::SetSeconds(int64_t seconds) {
  const TDurationParts parts = SplitDuration(seconds);
  // Days are clamped to the field's maximum; with no day field, parts.Days is ignored and only
  // hours to seconds are set.
  if (Day) Day->SetPosition(int16_t(std::min<int64_t>(parts.Days, Day->maximum())));
  Hour->SetPosition(int16_t(parts.Hours));
  Min->SetPosition(int16_t(parts.Minutes));
  Sec->SetPosition(int16_t(parts.Seconds));
}

void TDurationUpDown::OnChange(THandler handler) {
  for (TUpDown* field : {Day, Hour, Min, Sec})
    if (field) field->OnChange(handler);
}

QWidget* TDurationUpDown::NewHeads(bool withDays, const std::array<const char*, 4>& heads) {
  auto* row = new QWidget;
  QGridLayout* layout = FieldRow(row);
  int column = 0;
  // The heads skip the day label the same way and share the field rows' column widths.
  for (int f = withDays ? 0 : 1; f < 4; ++f) layout->addWidget(new QLabel(heads[size_t(f)]), 0, column++, Qt::AlignCenter);
  ShareColumns(layout, column);
  return row;
}
