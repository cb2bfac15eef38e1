/*
 * Builds the application's windows and tears them down again. CreateWindows makes the beam and
 * sleep sessions first, since windows take them by reference, then the main window and the others,
 * each passed the main window, recording every one in created. It then links the sleep windows and
 * the infrared window's group analysis button. DestroyWindows deletes the recorded windows newest
 * first, clears every global, and only then drops the two sessions.
 */
#include "app/Windows.h"

#include "app/ExpInfoForm.h"
#include "app/MainForm.h"
#include "app/SleepWindowLinks.h"
#include "events/ui/EventForm.h"
#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/RotorForm.h"
#include "events/ui/TailForm.h"
#include "group/ui/SummaryForm.h"
#include "ir/session/BeamSession.h"
#include "ir/ui/CircadianForm.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRForm.h"
#include "platform/Handlers.h"
#include "platform/chart/PlotConfigForm.h"
#include "sleep/session/SleepSession.h"
#include "sleep/ui/BWFilterForm.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SInfoForm.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"

#include <QPushButton>
#include <QWidget>

#include <memory>
#include <utility>

namespace {

// The recordings outlive the windows that show them.
std::unique_ptr<TBeamSession> beamSession;
std::unique_ptr<TSleepSession> sleepSession;
// Every window made, in creation order; the main window comes first, so it is deleted last.
std::vector<QWidget*> created;

// A window, handed the sessions it shows and its owner as its constructor takes them.
template <class TWindow, class... TArgs>
void Create(TWindow*& global, TArgs&&... args) {
  global = new TWindow(std::forward<TArgs>(args)...);
  created.push_back(global);
}

}  // namespace

std::vector<QWidget*> CreateWindows() {
  beamSession = std::make_unique<TBeamSession>();
  sleepSession = std::make_unique<TSleepSession>();
  TBeamSession& beams = *beamSession;
  TSleepSession& sleep = *sleepSession;
  // The main window is made before the rest because each of them is handed it as owner.
  MainForm = new TMainForm(beams, sleep);
  created.push_back(MainForm);
  Create(EventForm, MainForm);
  Create(CircadianForm, beams, MainForm);
  Create(RotorForm, MainForm);
  Create(InfoForm, sleep, MainForm);
  Create(SummaryForm, beams, MainForm);
  Create(PlotConfigForm, MainForm);
  Create(LickForm, MainForm);
  Create(FootForm, MainForm);
  Create(SleepScoreForm, sleep, MainForm);
  Create(SInfoForm, sleep, MainForm);
  Create(TailForm, MainForm);
  Create(IRForm, beams, MainForm);
  Create(FreezForm, beams, MainForm);
  Create(ExpInfoForm, beams, MainForm);
  Create(BWFilterForm, MainForm);
  Create(SleepDataForm, sleep, MainForm);
  // Must run after all four sleep windows exist, since it reads the score window's chart now.
  LinkSleepWindows();
  OnClick(IRForm->GroupAnalysis, [] {
    // Read at click time, so a summary window that is gone or not yet made is skipped.
    if (SummaryForm) SummaryForm->ShowForm();
  });
  MainForm->showMaximized();
  return created;
}

void DestroyWindows() {
  // Every window but the event window belongs to the main window, which would
  // delete them with itself; deleting them first, last first, keeps the order.
  while (!created.empty()) {
    delete created.back();
    created.pop_back();
  }
  MainForm = nullptr;
  EventForm = nullptr;
  CircadianForm = nullptr;
  RotorForm = nullptr;
  InfoForm = nullptr;
  SummaryForm = nullptr;
  PlotConfigForm = nullptr;
  LickForm = nullptr;
  FootForm = nullptr;
  SleepScoreForm = nullptr;
  SInfoForm = nullptr;
  TailForm = nullptr;
  IRForm = nullptr;
  FreezForm = nullptr;
  ExpInfoForm = nullptr;
  BWFilterForm = nullptr;
  SleepDataForm = nullptr;
  // The sessions go only after the windows that hold references to them.
  sleepSession.reset();
  beamSession.reset();
}
