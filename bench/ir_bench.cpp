// Infrared-beam recordings of an hour, a day and a week at 4 records per
// second: the bare read and decode of the records, opening the file with
// validation, opening and analysing it as the locomotion window does with its
// default options (also as the first open in a fresh process), a new analysis of a recording already open, and building
// its complete summary for default and for one-minute blocks, the analysis in
// one-minute blocks with every table the window shows, binning it into the
// circadian actogram's 5-minute bins; and the locomotion window's own
// re-analysis in one-minute blocks and its workbook of that analysis.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "app/Windows.h"
#include "ir/circadian/CircadianBinning.h"
#include "ir/file/IRLoader.h"
#include "ir/model/BlockSizeRule.h"
#include "ir/model/CageGeometry.h"
#include "ir/model/LocomotionAnalysis.h"
#include "ir/model/ProtocolMode.h"
#include "ir/tables/ResultTables.h"
#include "ir/tables/SummaryLayout.h"
#include "ir/ui/IRForm.h"
#include "platform/DialogSeam.h"
#include "platform/ResultGrid.h"
#include "platform/UpDown.h"
#include "support/BenchRecordings.h"
#include "support/FreshProcess.h"
#include "support/PeakMemory.h"

namespace {

// The window's options after opening a file, a mouse cage and the
// protocol's zone grid, with blocks of the given size over the whole
// recording.
void AnalyseInBlocks(TSubjectData& s, const TBlockSize& b) {
  TLocomotionOptions options;
  const TProtocolMode mode = ProtocolModeFor(s.Header.Protocol);
  if (mode.SetsZoneGrid) options.ZoneGrid = {mode.ZoneCols, mode.ZoneRows};
  options.Blocks = PlanTimeBlocks(b.Hours, b.Minutes, b.Seconds, s.RecordingSeconds,
                                  int64_t(s.WindowLast) - s.WindowFirst, s.Header.RecordRate);
  AnalyzeLocomotion(s, options);
}

TBlockSize DefaultBlocks(const TSubjectData& s) { return DefaultBlockSize(s.RecordingSeconds, s.Header.Protocol); }

void AnalyseWithDefaults(TSubjectData& s) { AnalyseInBlocks(s, DefaultBlocks(s)); }

// A recording opened into a new subject set up for a mouse cage with the
// window's 8 x 6 occupancy grid, as the first open of a session.
bool OpenInto(TSubjectData& s, const std::string& path) {
  ApplySpeciesGeometry(s, TSpecies::Mouse);
  SetupOccupancyGrid(s, TSpecies::Mouse, 8, 6);
  return OpenIRRecording(s, path, kMouseBeamGeometry).Ok();
}

std::unique_ptr<TSubjectData> Open(benchmark::State& state, const std::string& path) {
  auto s = std::make_unique<TSubjectData>();
  if (!OpenInto(*s, path)) state.SkipWithError("the recording did not open");
  return s;
}

void Read(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state) {
    const TIRResult<TIRRecording> r = ReadIRFile(path);
    if (!r.Ok()) state.SkipWithError("the recording was refused");
    benchmark::DoNotOptimize(r.Value.Records.data());
  }
  ReportPeakMemory(state);
}

void Load(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state) benchmark::DoNotOptimize(Open(state, path)->Points.data());
  ReportPeakMemory(state);
}

// One open and analysis as the locomotion window's, in this process or in a
// fresh one.
bool LoadAndAnalyseOnce(const std::string& path) {
  auto s = std::make_unique<TSubjectData>();
  if (!OpenInto(*s, path)) return false;
  AnalyseWithDefaults(*s);
  benchmark::DoNotOptimize(s->Blocks.data());
  return true;
}

void LoadAndAnalyse(benchmark::State& state, int64_t seconds) {
  const std::string& path = GeneratedIraFile(seconds);
  ResetPeakMemory();
  for (auto _ : state)
    if (!LoadAndAnalyseOnce(path)) state.SkipWithError("the recording did not open");
  ReportPeakMemory(state);
}

// Every change of an option runs a new analysis of the open, analysed
// recording.
void Analyse(benchmark::State& state, int64_t seconds) {
  const std::unique_ptr<TSubjectData> s = Open(state, GeneratedIraFile(seconds));
  AnalyseWithDefaults(*s);
  ResetPeakMemory();
  for (auto _ : state) {
    AnalyseWithDefaults(*s);
    benchmark::DoNotOptimize(s->Blocks.data());
  }
  ReportPeakMemory(state);
}

// The complete summary, as the window fills its grid after each analysis.
void BuildSummary(benchmark::State& state, int64_t seconds, bool oneMinuteBlocks) {
  const std::unique_ptr<TSubjectData> s = Open(state, GeneratedIraFile(seconds));
  AnalyseInBlocks(*s, oneMinuteBlocks ? TBlockSize{0, 1, 0} : DefaultBlocks(*s));
  const IRFileHeader& h = s->Header;
  const TAnalysisSettings settings =
      SettingsOfAnalysis(*s, 0, s->RecordingSeconds, h.Hour * 3600 + h.Minute * 60 + h.Second);
  ResetPeakMemory();
  for (auto _ : state) {
    const TTextTable table = BuildCompleteSummary(*s, settings);
    benchmark::DoNotOptimize(table.RowCount());
  }
  state.counters["rows"] = double(SummaryRowCount(ResultExtent(*s, settings)));
  ReportPeakMemory(state);
}

void SummaryOfDefaultBlocks(benchmark::State& state, int64_t seconds) { BuildSummary(state, seconds, false); }
void SummaryOfMinutes(benchmark::State& state, int64_t seconds) { BuildSummary(state, seconds, true); }

// The core's share of the window's re-analysis in one-minute blocks: the
// analysis and the complete, concise and light-dark tables.
void AnalyseWithTablesOfMinutes(benchmark::State& state, int64_t seconds) {
  const std::unique_ptr<TSubjectData> s = Open(state, GeneratedIraFile(seconds));
  const IRFileHeader& h = s->Header;
  ResetPeakMemory();
  for (auto _ : state) {
    AnalyseInBlocks(*s, TBlockSize{0, 1, 0});
    const TAnalysisSettings settings =
        SettingsOfAnalysis(*s, 0, s->RecordingSeconds, h.Hour * 3600 + h.Minute * 60 + h.Second);
    benchmark::DoNotOptimize(BuildCompleteSummary(*s, settings).RowCount() +
                             BuildConciseSummary(*s, settings).RowCount() +
                             BuildLightDarkSummary(*s, settings, TLightDarkUnit::Minutes).RowCount());
  }
  ReportPeakMemory(state);
}

// Saves answer with one path; messages are counted, so that a refusal shows.
class TBenchDialogs : public TDialogSeam {
 public:
  explicit TBenchDialogs(QString path) : path_(std::move(path)), previous_(InstallDialogSeam(this)) {}
  ~TBenchDialogs() override { InstallDialogSeam(previous_); }
  QString OpenFile(const TFileRequest&) override { return {}; }
  QString SaveFile(const TFileRequest&) override { return path_; }
  TMessageButton ShowMessageBox(const TMessage&) override {
    ++Messages;
    return mbOk;
  }
  int Messages = 0;

 private:
  QString path_;
  TDialogSeam* previous_;
};

// Runs what the event loop has queued (table refreshes, chart replots,
// paints) until nothing is left, as the window does before it answers again.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// The longest time the windows went without handling their events while it
// lived: how long a user waits for a window to answer at worst.
class TAnswerGap {
 public:
  TAnswerGap() {
    Ticker.setInterval(5);
    QObject::connect(&Ticker, &QTimer::timeout, [this] {
      Longest = std::max(Longest, Clock.restart());
    });
    Clock.start();
    Ticker.start();
  }
  double LongestMs() { return double(std::max(Longest, Clock.elapsed())); }

 private:
  QTimer Ticker;
  QElapsedTimer Clock;
  qint64 Longest = 0;
};

// The program's windows with the recording open in the locomotion window
// (analysed in the default blocks the open chose) and its result charts on
// screen.
struct TWindowSession {
  QTemporaryDir Folder;
  TBenchDialogs Dialogs{Folder.filePath("Week.XLS")};
  TBlockSize Default;

  TWindowSession(benchmark::State& state, int64_t seconds) {
    CreateWindows();
    IRForm->OpenIRFile(QString::fromStdString(GeneratedIraFile(seconds)));
    if (!IRForm->IsRecordingLoaded()) state.SkipWithError("the recording did not open");
    Default = {IRForm->BlockSizeHourUpDown->Position(), IRForm->BlockSizeMinUpDown->Position(),
               IRForm->BlockSizeSecUpDown->Position()};
    IRForm->PageControl->setCurrentWidget(IRForm->ResultChartTabSheet);
    Settle();
  }
  ~TWindowSession() { DestroyWindows(); }

  // Calculate in blocks of this size, as the user presses it, and what the
  // event loop then draws.
  void Calculate(const TBlockSize& b) {
    IRForm->BlockSizeHourUpDown->SetPosition(int16_t(b.Hours));
    IRForm->BlockSizeMinUpDown->SetPosition(int16_t(b.Minutes));
    IRForm->BlockSizeSecUpDown->SetPosition(int16_t(b.Seconds));
    IRForm->ComputeBitBtn->click();
    Settle();
  }
};

constexpr TBlockSize kMinutes{0, 1, 0};

// From the default blocks to blocks of a minute: the tables grow to them.
void WindowReanalysisOfMinutes(benchmark::State& state, int64_t seconds) {
  TWindowSession session(state, seconds);
  ResetPeakMemory();
  for (auto _ : state) {
    state.PauseTiming();
    session.Calculate(session.Default);
    state.ResumeTiming();
    TAnswerGap gap;
    session.Calculate(kMinutes);
    state.counters["longest_gap_ms"] = gap.LongestMs();
  }
  state.counters["rows"] = double(IRForm->CompleteDataSG->RowCount());
  if (session.Dialogs.Messages) state.SkipWithError("the window showed a message");
  ReportPeakMemory(state);
}

// "Save Data To Excel File" of the analysis in one-minute blocks: the concise
// and the complete summary.
void WindowWorkbookOfMinutes(benchmark::State& state, int64_t seconds) {
  TWindowSession session(state, seconds);
  session.Calculate(kMinutes);
  QAction* save = nullptr;
  for (QAction* a : IRForm->SavePopupMenu->actions())
    if (a->text() == "Save Data To Excel File") save = a;
  if (!save) state.SkipWithError("the save menu has no workbook item");
  ResetPeakMemory();
  for (auto _ : state) {
    if (!save) break;
    TAnswerGap gap;
    save->trigger();
    Settle();
    state.counters["longest_gap_ms"] = gap.LongestMs();
  }
  state.counters["file_MB"] = double(QFileInfo(session.Folder.filePath("Week.XLS")).size()) / (1 << 20);
  if (session.Dialogs.Messages) state.SkipWithError("the window showed a message");
  ReportPeakMemory(state);
}

// The circadian window's binning of the analysed recording, light onset at
// 06:00, as it runs at every Calculate and bin-size choice.
void BinCircadian(benchmark::State& state, int64_t seconds) {
  const std::unique_ptr<TSubjectData> s = Open(state, GeneratedIraFile(seconds));
  AnalyseWithDefaults(*s);
  TCircadianSource source;
  source.RecordingSeconds = s->RecordingSeconds;
  source.RecordCount = s->RecordCount;
  source.RecordRate = s->RecordRate;
  source.StartHour = s->Header.Hour;
  source.StartMinute = s->Header.Minute;
  source.StartSecond = s->Header.Second;
  source.OnsetHour = 6;
  TCircadianData data;
  ResetPeakMemory();
  for (auto _ : state) {
    PrepareCircadianData(data, source);
    BinActivity(data, *s);
    benchmark::DoNotOptimize(data.Segments.data());
  }
  ReportPeakMemory(state);
}

const bool registered = [] {
  for (const TRecordingLength& length : kRecordingLengths) {
    RegisterStep("ira", length, "read", Read);
    RegisterStep("ira", length, "load", Load);
    RegisterStep("ira", length, "load+analyse", LoadAndAnalyse);
    RegisterFreshStep("ira", length, "load+analyse", GeneratedIraFile, LoadAndAnalyseOnce);
    RegisterStep("ira", length, "analyse", Analyse);
    RegisterStep("ira", length, "summary", SummaryOfDefaultBlocks);
    RegisterStep("ira", length, "summary-1min", SummaryOfMinutes);
    RegisterStep("ira", length, "circadian", BinCircadian);
    RegisterStep("ira", length, "analyse+tables-1min", AnalyseWithTablesOfMinutes);
    RegisterStep("ira", length, "window-1min", WindowReanalysisOfMinutes);
    RegisterStep("ira", length, "workbook-1min", WindowWorkbookOfMinutes);
  }
  return true;
}();

}  // namespace
