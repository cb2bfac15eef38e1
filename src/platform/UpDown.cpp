/*
 * Builds 16-bit spin boxes whose changes from code are silenced with QSignalBlocker, so the
 * connected handler runs only on the user's changes. The factories set range before position, so
 * the position is not clamped to the default 0 to 100 range.
 */
#include "platform/UpDown.h"

#include "platform/Application.h"
#include "platform/Controls.h"

#include <QSignalBlocker>

TUpDown::TUpDown(QWidget* parent) : QSpinBox(parent) { setRange(0, 100); }

void TUpDown::SetPosition(int16_t position) {
  const QSignalBlocker quiet(this);
  setValue(position);
}

void TUpDown::SetRange(int16_t min, int16_t max) {
  const QSignalBlocker quiet(this);
  setRange(min, max);
}

void TUpDown::OnChange(THandler handler) {
  connect(this, &QSpinBox::valueChanged, this,
          [h = std::move(handler)] { TApplication::Guard(h); });
}

// With range 0 to 500 and position 200, setting the position first would clamp it to 100.
TUpDown* NewUpDown(const char* name, int16_t min, int16_t max, int16_t position, int step) {
  auto* upDown = NewControl<TUpDown>(name);
  upDown->SetRange(min, max);
  upDown->SetPosition(position);
  upDown->setSingleStep(step);
  return upDown;
}

TUpDown* NewTypedUpDown(const char* name, int16_t min, int16_t max, int16_t position, const QString& holds) {
  auto* upDown = NewUpDown(name, min, max, position);
  // Without keyboard tracking, valueChanged waits for Enter or focus loss.
  upDown->setKeyboardTracking(false);
  upDown->setToolTip(holds);
  return upDown;
}
