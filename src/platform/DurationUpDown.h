#pragma once

#include "platform/Handlers.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class TUpDown;

// How a span's up-downs look: the fields are named Prefix + "DayUpDown",
// "HourUpDown", "MinUpDown" and "SecUpDown", so a window keeps its controls'
// own names; Maxima and Steps run day, hour, minute, second. A typed span
// counts what is typed when the user is done with a field.
struct TDurationLook {
  QString Prefix;
  std::array<int16_t, 4> Maxima{INT16_MAX, 23, 59, 59};
  QString Holds;
  bool WithDays = true;
  bool Typed = false;
  std::array<int, 4> Steps{1, 1, 1, 1};
  // A row without days keeps the day's column empty, to line up under rows
  // with days.
  bool DaySlot = false;
};

// One row of up-downs for a span of time: days (unless left out), hours,
// minutes and seconds. Every field is as wide as the widest a day field needs,
// so rows stacked in one column, and their heads, line up.
class TDurationUpDown : public QWidget {
 public:
  explicit TDurationUpDown(const TDurationLook& look, QWidget* parent = nullptr);

  TUpDown* Day = nullptr;  // null without days
  TUpDown* Hour = nullptr;
  TUpDown* Min = nullptr;
  TUpDown* Sec = nullptr;

  // Hands the fields out under the window's own names for them.
  void NameFields(TUpDown*& day, TUpDown*& hour, TUpDown*& min, TUpDown*& sec) const;

  int64_t Seconds() const;
  // Days beyond the day field's range stop at its end; runs no handler.
  void SetSeconds(int64_t seconds);
  // Runs on the user's change of any field.
  void OnChange(THandler handler);

  // The "Day Hour Min Sec" heads, or a window's own, each over its field.
  static QWidget* NewHeads(bool withDays, const std::array<const char*, 4>& heads = {"Day", "Hour", "Min", "Sec"});
};
