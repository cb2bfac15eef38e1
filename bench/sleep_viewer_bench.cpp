// Paging through a day and a week of piezo signal at 100 samples per second
// in the raw-data viewer: one page turn by key (the next page's envelope, the
// expanded trace, the score file saved, the sleep summary redone) and the
// paint of the whole window that follows it.
#include <benchmark/benchmark.h>

#include <QString>

#include "app/Windows.h"
#include "platform/PaintBox.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "sleep/viewer/ManualScoring.h"
#include "support/BenchRecordings.h"

namespace {

void BM_ViewerPageTurn(benchmark::State& state) {
  const std::string& path = GeneratedPizFile(state.range(0));
  CreateWindows();
  if (!SleepScoreForm->OpenPiezoFile(QString::fromStdString(path))) state.SkipWithError("the recording was refused");
  SleepScoreForm->Session.ScoreFileName = path + ".viewer.psf";
  SleepDataForm->ShowForm();
  SleepDataForm->ShowSleepPage();
  const int pages = LastPage(SleepDataForm->EpochCount);
  int page = 0;
  for (auto _ : state) {
    // The last epoch of a page; space moves to the next one.
    SleepDataForm->CurrentEpoch = page * kEpochsPerPage + kEpochsPerPage - 1;
    SleepDataForm->FormKeyDown(ScoringKey::Space);
    SleepDataForm->repaint();
    page = (page + 1) % pages;
  }
  std::remove((path + ".viewer.psf").c_str());
  DestroyWindows();
}
BENCHMARK(BM_ViewerPageTurn)->Arg(86400)->Arg(7 * 86400)->Unit(benchmark::kMillisecond);

}  // namespace
