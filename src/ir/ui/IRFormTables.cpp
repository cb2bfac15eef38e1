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
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace {

// A grid never shrinks: it grows to the table, is cleared and takes the
// table's cells. A table is built once for all the grids that show it.
void ShowTable(std::initializer_list<TResultGrid*> grids, TTextTable table) {
  const TResultGrid* last = grids.size() > 0 ? *(grids.end() - 1) : nullptr;
  for (TResultGrid* grid : grids) grid->Show(grid == last ? std::move(table) : table);
}

bool ListHolds(const QListWidget& list, const QStringList& entries) {
  if (list.count() != entries.size()) return false;
  for (int i = 0; i < list.count(); ++i)
    if (list.item(i)->text() != entries[i]) return false;
  return true;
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

void TIRForm::FillCompleteSummary(std::initializer_list<TResultGrid*> grids) {
  if (!Session.AnalysisDone || !Session.LastAnalysis) return;
  ShowTable(grids, BuildCompleteSummary(SubjectData, *Session.LastAnalysis));
  FillTimeRangeList();
}

void TIRForm::FillConciseSummary(std::initializer_list<TResultGrid*> grids) {
  if (!Session.AnalysisDone || !Session.LastAnalysis) return;
  ShowTable(grids, BuildConciseSummary(SubjectData, *Session.LastAnalysis));
  FillTimeRangeList();
}

void TIRForm::FillLightDarkSummary(std::initializer_list<TResultGrid*> grids) {
  if (!Session.AnalysisDone || !Session.LastAnalysis) return;
  ShowTable(grids, BuildLightDarkSummary(SubjectData, *Session.LastAnalysis, LightDarkUnit()));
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
  const int blocks = ResultExtent(SubjectData, *Session.LastAnalysis).Blocks;
  QStringList entries;
  for (const std::string& entry : TimeRangeEntries(*Session.LastAnalysis, blocks))
    entries << QString::fromStdString(entry);
  // Every table refills the list; after the first the entries are the same,
  // and a long list costs more to rebuild than to compare.
  if (!ListHolds(*TraceTimeRangeListBox, entries)) {
    TraceTimeRangeListBox->clear();
    TraceTimeRangeListBox->addItems(entries);
  }
  SetListIndex(TraceTimeRangeListBox, 0);
}

TLightDarkUnit TIRForm::LightDarkUnit() const {
  return bPercentRadioButton->isChecked() ? TLightDarkUnit::Percent : TLightDarkUnit::Minutes;
}
