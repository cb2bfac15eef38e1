#pragma once

#include "platform/Handlers.h"

#include <QSpinBox>

#include <cstdint>

// An up-down control with its edit. Its position is a signed 16-bit value, as
// the windows read it. Setting the position from code runs no handler; the
// change handler runs on the user's changes only.
class TUpDown : public QSpinBox {
 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int16_t Position() const { return static_cast<int16_t>(value()); }
  void SetPosition(int16_t position);
  void SetRange(int16_t min, int16_t max);
  void OnChange(THandler handler);
};

// An up-down named as in its window's description, with its range, starting
// position and step; setting them runs no handler.
TUpDown* NewUpDown(const char* name, int16_t min, int16_t max, int16_t position, int step = 1);

// An up-down whose typed text counts when the user is done with it (Enter or
// leaving the field), so that a half-typed number runs no handler; holds says
// what it holds, for an up-down without a label of its own.
TUpDown* NewTypedUpDown(const char* name, int16_t min, int16_t max, int16_t position, const QString& holds);
