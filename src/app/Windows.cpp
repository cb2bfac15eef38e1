#include "app/Windows.h"

#include "app/ExpInfoForm.h"
#include "app/MainForm.h"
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
#include "platform/PlotConfigForm.h"
#include "sleep/ui/BWFilterForm.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SInfoForm.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"

#include <QPushButton>
#include <QWidget>

#include <memory>

namespace {

// The recordings outlive the windows that show them.
std::unique_ptr<TBeamSession> beamSession;
std::vector<QWidget*> created;

// A window, handed the session it shows when it shows one.
template <class TWindow, class... TSession>
void Create(TWindow*& global, TSession&... session) {
  global = new TWindow(session..., MainForm);
  created.push_back(global);
}

}  // namespace

std::vector<QWidget*> CreateWindows() {
  beamSession = std::make_unique<TBeamSession>();
  TBeamSession& beams = *beamSession;
  MainForm = new TMainForm(beams);
  created.push_back(MainForm);
  Create(EventForm);
  Create(CircadianForm, beams);
  Create(RotorForm);
  Create(InfoForm);
  Create(SummaryForm, beams);
  Create(PlotConfigForm);
  Create(LickForm);
  Create(FootForm);
  Create(SleepScoreForm);
  Create(SInfoForm);
  Create(TailForm);
  Create(IRForm, beams);
  Create(FreezForm, beams);
  Create(ExpInfoForm, beams);
  Create(BWFilterForm);
  Create(SleepDataForm);
  OnClick(IRForm->GroupAnalysis, [] {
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
  beamSession.reset();
}
