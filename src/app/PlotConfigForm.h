#pragma once

#include "platform/Forms.h"

// The chart configuration dialog of the analysis windows.
class TPlotConfigForm : public TForm {
 public:
  explicit TPlotConfigForm(QWidget* owner);
};

extern TPlotConfigForm* PlotConfigForm;
