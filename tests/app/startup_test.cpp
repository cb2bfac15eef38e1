/*
 * Checks startup: CreateWindows returns seventeen windows in a fixed order, each with its object
 * name, caption and form kind. Only the main window and the MDI child start visible, and every
 * non-MDI form has a set size and a parent chosen by its kind. DestroyWindows must then leave the
 * global window pointers null.
 */
#include "app/MainForm.h"
#include "app/Windows.h"
#include "ir/ui/IRForm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

TEST(Startup, CreatesTheSeventeenWindowsInOrderWithOnlyFrameAndLocomotionVisible) {
  const struct {
    const char* name;
    const char* caption;
    TFormKind kind;
    QSize size;
  } expected[] = {
      {"MainForm", "Murovan2", TFormKind::Normal, {}},
      {"EventForm", "Event", TFormKind::Normal, {900, 600}},
      {"CircadianForm", "Circadian Activity", TFormKind::StayOnTop, {920, 640}},
      {"RotorForm", "Rotor Rod", TFormKind::StayOnTop, {1000, 600}},
      {"InfoForm", "Score Data", TFormKind::StayOnTop, {1060, 546}},
      {"SummaryForm", "Summary", TFormKind::StayOnTop, {1024, 720}},
      {"PlotConfigForm", "Plot Configuration", TFormKind::StayOnTop, {560, 440}},
      {"LickForm", "Water Lick ", TFormKind::StayOnTop, {1000, 680}},
      {"FootForm", "Foot Fault", TFormKind::StayOnTop, {1000, 680}},
      {"SleepScoreForm", "Sleep Score", TFormKind::StayOnTop, {906, 578}},
      {"SInfoForm", "Segment Information", TFormKind::StayOnTop, {243, 439}},
      {"TailForm", "Tail Suspension", TFormKind::StayOnTop, {1000, 720}},
      {"IRForm", "Locomotion", TFormKind::MdiChild, {}},
      {"FreezForm", "Freezing Behavior", TFormKind::StayOnTop, {900, 640}},
      {"ExpInfoForm", "Experiment Info", TFormKind::StayOnTop, {422, 203}},
      {"BWFilterForm", "Butterworth Filter", TFormKind::StayOnTop, {800, 600}},
      {"SleepDataForm", "Original Sleep Data Plot", TFormKind::StayOnTop, {1280, 600}},
  };
  const std::vector<QWidget*> windows = CreateWindows();
  // Runs queued events first, so that the windows' visibility and maximized states are read as
  // they will stand.
  QApplication::processEvents();
  ASSERT_EQ(windows.size(), std::size(expected));
  for (size_t i = 0; i < windows.size(); ++i) {
    const auto& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(windows[i]->objectName(), e.name);
    EXPECT_EQ(windows[i]->windowTitle(), e.caption);
    // Index 0 is the main window; apart from it, only the MdiChild form starts shown.
    const bool startsVisible = i == 0 || e.kind == TFormKind::MdiChild;
    EXPECT_EQ(windows[i]->isVisible(), startsVisible);
    if (auto* form = dynamic_cast<TForm*>(windows[i])) {
      EXPECT_EQ(form->Kind(), e.kind);
      if (e.kind != TFormKind::MdiChild) {
        EXPECT_EQ(form->size(), e.size);
        // A StayOnTop form is parented to MainForm, while a Normal form has no parent.
        EXPECT_EQ(form->parentWidget(), e.kind == TFormKind::StayOnTop ? MainForm : nullptr);
      }
    }
  }
  EXPECT_EQ(windows[0], MainForm);
  EXPECT_TRUE(MainForm->isMaximized());
  EXPECT_EQ(IRForm->window(), MainForm);
  // The first subwindow of the main window's MDI area is maximized inside it.
  EXPECT_TRUE(MainForm->ClientArea()->subWindowList().first()->isMaximized());
  DestroyWindows();
  // Destroying the windows also clears the global pointers, so later tests find null rather than a
  // deleted window.
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(IRForm, nullptr);
}
