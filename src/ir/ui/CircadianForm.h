#pragma once

#include "platform/Forms.h"

#include <cstdint>

// The circadian actogram of the locomotion window's recording.
// The operations other windows call are virtual so that their tests can
// watch the calls.
class TCircadianForm : public TForm {
 public:
  explicit TCircadianForm(QWidget* owner);

  // 1: draw the data actogram; 0: draw the test pattern.
  uint8_t CalculatedMode = 0;
  // 1 at the end of each binning.
  uint8_t DataBinned = 0;

  // Bins the locomotion window's recording into the actogram.
  virtual void BinLocomotionData() {}
  virtual void ResetCircadian() {}
};

extern TCircadianForm* CircadianForm;
