// The locomotion window's result tables: the summaries of the last analysis
// in their grids, the raw data list and the time ranges of the trace.
#include "ir/ui/IRForm.h"

#include "ir/tables/BlockTimes.h"
#include "ir/tables/SummaryLayout.h"
#include "platform/Handlers.h"
#include "platform/ResultGrid.h"
#include "platform/chart/Chart.h"

#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// A grid never shrinks: it grows to the table, is cleared and takes the
// table's cells.
void ShowTable(TResultGrid* grid, const TTextTable& table) {
  if (grid->RowCount() < table.RowCount()) grid->SetRowCount(table.RowCount());
  if (grid->ColCount() < table.ColCount()) grid->SetColCount(table.ColCount());
  grid->Clear();
  grid->Fill(table);
}

}  // namespace

void TIRForm::InitLabelTables() {
  ActSeries = {&ResultSeries.Series7, &ResultSeries.Series8, &ResultSeries.Series9};
  TravelSeries = {&ResultSeries.Series10, &ResultSeries.Series11};
  for (TChartSeries* series : ActSeries)
    if (series) series->Clear();
  for (TChartSeries* series : TravelSeries)
    if (series) series->Clear();
  ActChart->RemoveAllSeries();
  TravelChart->RemoveAllSeries();
}

void TIRForm::FillCompleteSummary(TResultGrid* grid) {
  if (!AnalysisDone || !LastAnalysis) return;
  ShowTable(grid, BuildCompleteSummary(SubjectData, *LastAnalysis));
  FillTimeRangeList();
}

void TIRForm::FillConciseSummary(TResultGrid* grid) {
  if (!AnalysisDone || !LastAnalysis) return;
  ShowTable(grid, BuildConciseSummary(SubjectData, *LastAnalysis));
  FillTimeRangeList();
}

void TIRForm::FillLightDarkSummary(TResultGrid* grid) {
  if (!AnalysisDone || !LastAnalysis) return;
  ShowTable(grid, BuildLightDarkSummary(SubjectData, *LastAnalysis, LightDarkUnit()));
  FillTimeRangeList();
}

void TIRForm::FillDataList() {
  const TTextTable list = BuildDataList(SubjectData, ListSG->RowCount());
  ListSG->Clear();
  ListSG->Fill(list);
}

// The replay, the trace and the 3-D plot take their time range from this
// list: entry 0 is the whole analysis window, entry k block k.
void TIRForm::FillTimeRangeList() {
  const QSignalBlocker quiet(TraceTimeRangeListBox);  // rebuilding the list is no user's choice
  TraceTimeRangeListBox->clear();
  const int blocks = ResultExtent(SubjectData, *LastAnalysis).Blocks;
  for (const std::string& entry : TimeRangeEntries(*LastAnalysis, blocks))
    TraceTimeRangeListBox->addItem(QString::fromStdString(entry));
  SetListIndex(TraceTimeRangeListBox, 0);
}

TLightDarkUnit TIRForm::LightDarkUnit() const {
  return bPercentRadioButton->isChecked() ? TLightDarkUnit::Percent : TLightDarkUnit::Minutes;
}
