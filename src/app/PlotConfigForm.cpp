/*
 * Global stay-on-top plot configuration dialog, 560 by 440, starting null.
 */
#include "app/PlotConfigForm.h"

TPlotConfigForm* PlotConfigForm = nullptr;

TPlotConfigForm::TPlotConfigForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "PlotConfigForm", "Plot Configuration", {560, 440}) {}
