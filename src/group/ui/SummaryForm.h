#pragma once

#include "platform/Forms.h"

#include <array>

class TChartSeries;

// The group-analysis window.
class TSummaryForm : public TForm {
 public:
  explicit TSummaryForm(QWidget* owner);

  // One series per treatment group (the first 8 filled), picked by the chart
  // configuration by list position.
  std::array<TChartSeries*, 10> ActSeries{};
  std::array<TChartSeries*, 10> TravelSeries{};
};

extern TSummaryForm* SummaryForm;
