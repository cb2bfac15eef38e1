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
#include "ir/ui/CircadianForm.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRForm.h"
#include "platform/PlotConfigForm.h"
#include "sleep/session/SleepSession.h"
#include "sleep/ui/BWFilterForm.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SInfoForm.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"

#include <QWidget>

#include <memory>

namespace {

std::vector<QWidget*> created;
// Created before the windows and destroyed after them.
std::unique_ptr<TSleepSession> sleepSession;

template <class TWindow, class... TSession>
void Create(TWindow*& global, TSession&... session) {
  global = new TWindow(MainForm, session...);
  created.push_back(global);
}

}  // namespace

std::vector<QWidget*> CreateWindows() {
  sleepSession = std::make_unique<TSleepSession>();
  MainForm = new TMainForm(*sleepSession);
  created.push_back(MainForm);
  Create(EventForm);
  Create(CircadianForm);
  Create(RotorForm);
  Create(InfoForm, *sleepSession);
  Create(SummaryForm);
  Create(PlotConfigForm);
  Create(LickForm);
  Create(FootForm);
  Create(SleepScoreForm, *sleepSession);
  Create(SInfoForm, *sleepSession);
  Create(TailForm);
  Create(IRForm);
  Create(FreezForm);
  Create(ExpInfoForm);
  Create(BWFilterForm);
  Create(SleepDataForm, *sleepSession);
  LinkSleepWindows();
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
  sleepSession.reset();
}
