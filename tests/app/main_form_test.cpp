/*
 * Tests the main window's buttons, layout, Close and Open against doubles of the windows it
 * drives. MainFormTest creates the real windows, swaps each driven global for a double that
 * appends its calls to one shared log, and restores the globals afterwards, so each expectation is
 * an exact call sequence. TScriptedDialogs answers file and message dialogs from what a test
 * queued and records every request. MainFormLayoutTest reads one shared set of real windows
 * without doubles, and OpenTest adds a temporary folder for the files a case writes and opens.
 */
#include "app/ExpInfoForm.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/RotorForm.h"
#include "events/ui/TailForm.h"
#include "fixtures/Bytes.h"
#include "fixtures/PiezoHead.h"
#include "ir/ui/CircadianForm.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRForm.h"
#include "platform/FileDialogs.h"
#include "platform/FileFilter.h"
#include "platform/Timer.h"
#include "sleep/session/SleepSession.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Doubles of the windows the main window drives: each records the calls it
// receives, in order, in one shared log.
using TLog = std::vector<std::string>;
// Shared by every double; tests clear it right before the action they check, so only that action's
// calls are compared.
TLog callLog;

void Log(const std::string& call) { callLog.push_back(call); }

struct TIRDouble : TIRForm {
  using TIRForm::TIRForm;
  // Set directly by tests to pretend a recording is loaded, since IsRecordingLoaded reads nothing
  // else.
  bool Loaded = false;
  bool LoadsFiles = false;  // OpenIRFile loads whatever it is given
  bool IsRecordingLoaded() const override { return Loaded; }
  void OpenIRFile(const QString& name) override {
    Log("OpenIRFile " + name.toStdString());
    Loaded = Loaded || LoadsFiles;  // a refused file leaves what was loaded
  }
  void CloseIRFile() override {
    Log("CloseIRFile");
    Loaded = false;
  }
  void RunAnalysis() override { Log("RunAnalysis"); }
  void ShowLightDarkResults() override { Log("ShowLightDarkResults"); }
  void ResetCageChart() override { Log("ResetCageChart"); }
  void SetLightDarkMode() override { Log("SetLightDarkMode"); }
  void ShowConciseSummary() override { Log("ShowConciseSummary"); }
};

struct TCircadianDouble : TCircadianForm {
  using TCircadianForm::TCircadianForm;
  // Logs CalculatedMode so the button table can check the mode the circadian button set, mode=1
  // when a recording is loaded.
  void BinLocomotionData() override {
    Log("BinLocomotionData mode=" + std::to_string(CalculatedMode));
  }
  void ResetCircadian() override { Log("ResetCircadian"); }
};

struct TSleepScoreDouble : TSleepScoreForm {
  using TSleepScoreForm::TSleepScoreForm;
  // Decides what OpenPiezoFile reports, letting the piezo timer test check that the sleep window
  // appears only after a successful load.
  bool LoadSucceeds = true;
  bool OpenPiezoFile(const QString& name) override {
    Log("OpenPiezoFile " + name.toStdString());
    return LoadSucceeds;
  }
  // Reports success, so a Close goes on past the sleep window to the locomotion recording.
  bool ClosePiezoFile() override {
    Log("ClosePiezoFile");
    return true;
  }
};

// The event window doubles log only their clearing and opening calls; the opening ones report
// success without touching the file.
struct TFreezDouble : TFreezForm {
  using TFreezForm::TFreezForm;
  void SetupFreezeTable() override { Log("SetupFreezeTable"); }
};
struct TLickDouble : TLickForm {
  using TLickForm::TLickForm;
  void ClearLickResults() override { Log("ClearLickResults"); }
  bool OpenStimulationFile(const QString& name) override {
    Log("Lick OpenStimulationFile " + name.toStdString());
    return true;
  }
};
struct TFootDouble : TFootForm {
  using TFootForm::TFootForm;
  void ClearFootDropResults() override { Log("ClearFootDropResults"); }
  bool OpenStimulationFile(const QString& name) override {
    Log("Foot OpenStimulationFile " + name.toStdString());
    return true;
  }
};
struct TRotorDouble : TRotorForm {
  using TRotorForm::TRotorForm;
  bool OpenRotorFile(const QString& name) override {
    Log("Rotor OpenRotorFile " + name.toStdString());
    return true;
  }
};
struct TTailDouble : TTailForm {
  using TTailForm::TTailForm;
  void ClearTailResults() override { Log("ClearTailResults"); }
};

// The windows as the entry creates them, with the driven ones replaced by
// their doubles for the test's duration.
class MainFormTest : public ::testing::Test {
 protected:
  // CreateWindows must run first so the globals and MainForm's beam session exist before Swap
  // replaces them.
  void SetUp() override {
    CreateWindows();
    TBeamSession& beams = MainForm->BeamSession;
    Swap(IRForm, ir, beams);
    Swap(CircadianForm, circadian, beams);
    // The session argument is bound before the swap replaces the global, so the sleep double
    // shares the real sleep window's session.
    Swap(SleepScoreForm, sleep, SleepScoreForm->Session);
    Swap(FreezForm, freez, beams);
    Swap(LickForm, lick);
    Swap(FootForm, foot);
    Swap(TailForm, tail);
    Swap(RotorForm, rotor);
    // Starts each test with an empty log, and processing events lets the hides done in Swap take
    // effect.
    callLog.clear();
    QApplication::processEvents();
  }

  // Globals point back at the real windows before the doubles are freed, so DestroyWindows only
  // ever deals with the windows it created.
  void TearDown() override {
    for (auto& restore : restores) restore();
    doubles.clear();
    DestroyWindows();
  }

  // Hides the real window and renames it, so a lookup by the window's name, such as the button
  // table's visibility check, can only match the double. The double is parented to MainForm and
  // therefore found by AllForms. The restore captures the global by reference and puts the real
  // window back at teardown.
  template <class TWindow, class TDouble, class... TSession>
  void Swap(TWindow*& global, TDouble*& handle, TSession&... session) {
    TWindow* real = global;
    real->HideForm();
    real->setObjectName("Replaced" + real->objectName());
    auto owned = std::make_unique<TDouble>(session..., MainForm);
    handle = owned.get();
    global = handle;
    doubles.push_back(std::move(owned));
    restores.push_back([&global, real] { global = real; });
  }

  // Hides every window but the frame and makes the frame the active window.
  void Quiet() {
    // Every button case starts from this state, so each visibility and activity check sees only
    // what the click changed.
    for (TForm* form : AllForms()) form->HideForm();
    MainForm->activateWindow();
    QApplication::processEvents();
  }

  QList<TForm*> AllForms() const {
    // This includes the hidden, renamed real windows as well as the doubles, and each of them must
    // be hidden unless it is the case's target.
    return MainForm->findChildren<TForm*>();
  }

  // These handles do not own anything: doubles holds the owning pointers, and the handles stay
  // valid until TearDown clears it.
  TIRDouble* ir;
  TCircadianDouble* circadian;
  TSleepScoreDouble* sleep;
  TFreezDouble* freez;
  TLickDouble* lick;
  TFootDouble* foot;
  TTailDouble* tail;
  TRotorDouble* rotor;
  std::vector<std::unique_ptr<QWidget>> doubles;
  std::vector<std::function<void()>> restores;
  TScriptedDialogs dialogs;
};

// The open-dialog filters a test button is expected to leave behind, each list starting with that
// test's own file type.
const char* const irFirst =
    "IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|Event File (*.evt)|*.evt|"
    "Rotor Rod File (*.rot)|*.Rot|Stm File (*.stm)|*.stm|String Gage File (*.sgg)|*.sgg";
const char* const piezoFirst =
    "Piezo File (*.piz)|*.piz|IR File (*.ira)|*.ira|Event File (*.evt)|*.evt|"
    "Rotor Rod File (*.rot)|*.Rot|Stm File (*.stm)|*.stm|String Gage File (*.sgg)|*.sgg";
const char* const rotorFirst =
    "Rotor Rod File (*.rot)|*.Rot|IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|"
    "Event File (*.evt)|*.evt|Stm File (*.stm)|*.stm|String Gage File (*.sgg)|*.sgg";
const char* const eventFirst =
    "Event File (*.evt)|*.evt|IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|"
    "Rotor Rod File (*.rot)|*.Rot|Stm File (*.stm)|*.stm|String Gage File (*.sgg)|*.sgg";
const char* const stmFirst =
    "Stm File (*.stm)|*.stm|IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|"
    "Event File (*.evt)|*.evt|Rotor Rod File (*.rot)|*.Rot|String Gage File (*.sgg)|*.sgg";
const char* const gageFirst =
    "String Gage File (*.sgg)|*.sgg|IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|"
    "Event File (*.evt)|*.evt|Rotor Rod File (*.rot)|*.Rot|Stm File (*.stm)|*.stm";

// MadeVisible means only visible; Shown means visible and brought to the front as the active
// window.
enum TWindowAction { None, MadeVisible, Shown };

struct TButtonCase {
  const char* button;
  // A false value makes the IR double report no recording, so buttons that act on a loaded
  // recording do nothing with it.
  bool loaded;                // a recording is loaded in the locomotion window
  std::vector<int> flags;     // test flags set
  const char* filter;         // nullptr: left as it was
  const char* defaultExt;     // nullptr: left as it was
  const char* window;         // the window made visible or shown, nullptr: none
  TWindowAction action;
  // The exact sequence of double calls the click must make, compared in order against callLog.
  TLog calls;
};

// One row per button and loading state. Rows with nullptr filter or extension expect the ".old"
// values the test seeds to survive the click unchanged.
const TButtonCase buttonCases[] = {
    {"LocomotionBitBtn", false, {0}, irFirst, ".ira", "IRForm", MadeVisible, {}},
    {"SleepWakeBitBtn", false, {1}, piezoFirst, ".piz", "SleepScoreForm", Shown, {}},
    {"DrinkingBitBtn", false, {2}, stmFirst, ".stm", "LickForm", MadeVisible, {}},
    {"FeedingBitBtn", true, {}, nullptr, nullptr, nullptr, None, {}},
    {"CircadianBitBtn", false, {}, irFirst, nullptr, "CircadianForm", Shown, {}},
    {"CircadianBitBtn", true, {}, irFirst, nullptr, "CircadianForm", Shown,
     {"BinLocomotionData mode=1"}},
    {"CoordinationBitBtn", false, {4}, rotorFirst, ".rot", "RotorForm", Shown, {}},
    {"FootFaultBitBtn", false, {5}, eventFirst, ".evt", "FootForm", MadeVisible, {}},
    {"PainItchBitBtn", false, {7}, irFirst, nullptr, "IRForm", MadeVisible, {}},
    {"PainItchBitBtn", true, {7}, irFirst, nullptr, "IRForm", MadeVisible,
     {"ResetCageChart", "RunAnalysis", "ShowConciseSummary"}},
    {"LightDarkBitBtn", false, {}, irFirst, nullptr, nullptr, None, {}},
    {"LightDarkBitBtn", true, {8}, irFirst, nullptr, "IRForm", Shown,
     {"SetLightDarkMode", "ShowLightDarkResults"}},
    {"ConflictDrinkingBitBtn", true, {}, nullptr, nullptr, nullptr, None, {}},
    {"TailSuspensionBitBtn", false, {10}, gageFirst, ".sgg", "TailForm", MadeVisible, {}},
    {"PassiveAvoidanceBitBtn", false, {8, 12}, irFirst, nullptr, "IRForm", MadeVisible, {}},
    {"PassiveAvoidanceBitBtn", true, {8, 12}, irFirst, nullptr, "IRForm", Shown,
     {"SetLightDarkMode", "ShowLightDarkResults"}},
    {"ActiveAvoidanceBitBtn", false, {13}, irFirst, nullptr, nullptr, None, {}},
    {"FearConditioningBitBtn", false, {14}, irFirst, nullptr, "FreezForm", Shown,
     {"SetupFreezeTable"}},
    {"SocialBitBtn", false, {15}, irFirst, nullptr, nullptr, None, {}},
};

// The handlers of the buttons that are disabled in the form, which a click
// cannot reach.
void (TMainForm::*DisabledHandler(const std::string& button))() {
  if (button == "PainItchBitBtn") return &TMainForm::PainItchBitBtnClick;
  if (button == "ActiveAvoidanceBitBtn") return &TMainForm::ActiveAvoidanceBitBtnClick;
  return nullptr;
}

}  // namespace

TEST_F(MainFormTest, TestButtonsSetFlagsFiltersAndWindowsAsTheirTableSays) {
  for (const TButtonCase& c : buttonCases) {
    SCOPED_TRACE(std::string(c.button) + (c.loaded ? " (recording loaded)" : ""));
    // The ".old" extension and the "Old" filter are values no button writes, so an unchanged field
    // proves the button left it alone.
    MainForm->ResetTestFlags();
    MainForm->DefaultExt = ".old";
    SharedOpenDialog().Filter = "Old (*.old)|*.old";
    ir->Loaded = c.loaded;
    Quiet();
    callLog.clear();

    auto* button = MainForm->findChild<QPushButton*>(c.button);
    ASSERT_NE(button, nullptr);
    // Disabled buttons ignore clicks, so their handlers are called directly through a member
    // pointer.
    if (auto handler = DisabledHandler(c.button))
      (MainForm->*handler)();
    else
      ClickAsUser(button);
    QApplication::processEvents();

    // All 16 flags are checked, so a button that sets any flag missing from its row fails as well
    // as one that misses a listed flag.
    for (int i = 0; i < 16; ++i) {
      const bool expected = std::find(c.flags.begin(), c.flags.end(), i) != c.flags.end();
      EXPECT_EQ(MainForm->TestFlags[i], expected ? 1 : 0) << "flag " << i;
    }
    EXPECT_EQ(SharedOpenDialog().Filter, c.filter ? c.filter : "Old (*.old)|*.old");
    // Every case expects index 1, including those that leave the filter as it was, so a button
    // that moves the index fails.
    EXPECT_EQ(SharedOpenDialog().FilterIndex, 1);
    EXPECT_EQ(MainForm->DefaultExt, c.defaultExt ? c.defaultExt : ".old");
    EXPECT_EQ(callLog, c.calls);
    // Only the named target may be visible; every other form, the hidden real windows included,
    // must stay hidden.
    for (TForm* form : AllForms()) {
      const bool isTarget = c.window && form->objectName() == c.window;
      EXPECT_EQ(form->isVisible(), isTarget) << form->objectName().toStdString();
      // The locomotion window, the frame's only child, is its active child
      // whenever it is visible; top-level windows come to the front only when shown.
      if (isTarget && form->Kind() != TFormKind::MdiChild) {
        EXPECT_EQ(form->IsActive(), c.action == Shown);
      }
      // A Shown target of any kind must end up active, the frame's child included.
      if (isTarget && c.action == Shown) {
        EXPECT_TRUE(form->IsActive());
      }
    }
  }
}

namespace {

// The windows as the entry creates them, once for the tests that only read
// them: creating the windows takes most of a window test's time.
class MainFormLayoutTest : public ::testing::Test {
 protected:
  // The windows are created once per suite, so the tests in it must only read them.
  static void SetUpTestSuite() {
    CreateWindows();
    QApplication::processEvents();
  }
  static void TearDownTestSuite() { DestroyWindows(); }
};

}  // namespace

TEST_F(MainFormLayoutTest, ToolStripHoldsTheButtonsInTheirRows) {
  // The four buttons expected to be disabled; every other button in the info panel must be
  // enabled.
  const char* const disabled[] = {"TremorBitBtn", "PainItchBitBtn", "SucrosePreferenceBitBtn",
                                  "ActiveAvoidanceBitBtn"};
  const auto buttons = MainForm->InfoPanel->findChildren<QPushButton*>();
  // The total count catches a button that was added or lost, which the per-button enabled check
  // alone would not.
  EXPECT_EQ(buttons.size(), 17);
  for (QPushButton* button : buttons) {
    const bool off = std::any_of(std::begin(disabled), std::end(disabled),
                                 [&](const char* name) { return button->objectName() == name; });
    EXPECT_EQ(button->isEnabled(), !off) << button->objectName().toStdString();
  }
  EXPECT_EQ(MainForm->ConflictDrinkingBitBtn->text(), "Conflict Driking");
  EXPECT_EQ(MainForm->CoordinationBitBtn->text(), "Rotarod");
  EXPECT_EQ(MainForm->FileOpenBitBtn->toolTip(), "Open File");
  EXPECT_EQ(MainForm->CloseBitBtn->toolTip(), "Close File");
  EXPECT_EQ(MainForm->ToolPanel->height(), 130);
  // Only the foot fault button's text colour is checked, against this purple.
  const QColor purple(0x80, 0x00, 0x80);
  EXPECT_EQ(MainForm->FootFaultBitBtn->palette().color(QPalette::ButtonText), purple);
  EXPECT_EQ(MainForm->findChild<QLabel*>("BasicTitleLabel")->text(), "Basic Behevior");
}

TEST_F(MainFormLayoutTest, StartsWithEmptyFieldsAndTheMainTimerRunningOnce) {
  // A main window of its own: the shared one's timer may already have fired
  // while the windows were created on a busy machine.
  TSleepSession sleep;
  // Built over the shared beam session and a sleep session of its own, so nothing of the shared
  // window's state leaks in.
  TMainForm fresh(MainForm->BeamSession, sleep);
  EXPECT_TRUE(fresh.FileName.isEmpty() && fresh.BaseName.isEmpty() && fresh.DefaultExt.isEmpty());
  EXPECT_TRUE(fresh.MainTimer->Enabled());
  EXPECT_EQ(fresh.MainTimer->interval(), 500);
  // One tick is enough to switch the main timer off, and the piezo timer must still be off after
  // it.
  fresh.MainTimerTimer();
  EXPECT_FALSE(fresh.MainTimer->Enabled());
  EXPECT_FALSE(fresh.PiezoTimer->Enabled());
}

TEST_F(MainFormTest, ExpInfoMakesTheExperimentInformationWindowVisible) {
  // A click is enough to make the experiment information window visible with its protocol label
  // among its children.
  ClickAsUser(MainForm->ExpInforButton);
  EXPECT_TRUE(ExpInfoForm->isVisible());
  EXPECT_NE(ExpInfoForm->findChild<QLabel*>("ProtocolLabel"), nullptr);
}

// Close: the sleep score window's recording whichever window is active, then
// the locomotion recording and the clearing of the event windows. The
// circadian and experiment-information windows learn of the close from the
// beam session.
TEST_F(MainFormTest, CloseClosesTheRecordingsAndClearsTheWindowsInOrder) {
  // Close must behave the same whichever of the two windows is active, so both cases run.
  for (const bool sleepWindowActive : {true, false}) {
    SCOPED_TRACE(sleepWindowActive ? "sleep score window active" : "main window active");
    callLog.clear();
    // Enabled first, so the check that Close disables the result panel can fail if it does not.
    InfoForm->ResultToolPanel->setEnabled(true);
    if (sleepWindowActive) {
      sleep->ShowForm();
    } else {
      MainForm->activateWindow();
    }
    QApplication::processEvents();
    // Guards the precondition: showing the sleep window must really have made it the active one.
    ASSERT_EQ(sleep->IsActive(), sleepWindowActive);
    ClickAsUser(MainForm->CloseBitBtn);
    // The piezo recording closes before the IR recording, and the three event windows are then
    // cleared in this order.
    EXPECT_EQ(callLog, (TLog{"ClosePiezoFile", "CloseIRFile", "ClearFootDropResults", "ClearLickResults",
                             "ClearTailResults"}));
    EXPECT_FALSE(InfoForm->ResultToolPanel->isEnabled());
  }
}

namespace {

class OpenTest : public MainFormTest {
 protected:
  QString Path(const char* name) const { return dir.path() + "/" + name; }
  void Write(const char* name, const std::vector<uint8_t>& bytes) {
    WriteFileBytes(Path(name).toStdString(), bytes);
  }
  // An empty answer stands for a cancelled dialog; a path is taken as the file the user picked.
  void Open(const QString& chosen) {
    dialogs.AnswerFile(chosen);
    ClickAsUser(MainForm->FileOpenBitBtn);
  }
  // Builds the log entry a double writes for a call with the file's full path in the temporary
  // folder.
  std::string Call(const char* call, const char* name) const {
    return std::string(call) + " " + Path(name).toStdString();
  }
  QTemporaryDir dir;
};

}  // namespace

TEST_F(OpenTest, CancelKeepsTheRecordingAndTheSleepWindowUntouched) {
  ir->Loaded = true;
  sleep->MakeVisible();
  // A cancelled dialog must call nothing, keep the loaded recording and the visible sleep window,
  // and leave BaseName empty.
  Open("");
  EXPECT_EQ(callLog, TLog{});
  EXPECT_TRUE(ir->IsRecordingLoaded());
  EXPECT_TRUE(sleep->isVisible());
  EXPECT_TRUE(MainForm->BaseName.isEmpty());
  ASSERT_EQ(dialogs.OpenRequests.size(), 1u);
  // With no test button pressed, the dialog lists the IR file type first and the other types after
  // it.
  EXPECT_EQ(dialogs.OpenRequests[0].Filter,
            "IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|Event File (*.evt)|*.evt|"
            "Rotor Rod File (*.rot)|*.rot|Stm File (*.stm)|*.stm|String Gage File (*.sgg)|*.sgg");
}

TEST_F(OpenTest, EventFilesGoToTheirWindowsByExtensionInsteadOfThePair) {
  const struct {
    const char* chosen;
    const char* call;
    const TForm* window;
  } cases[] = {
      {"lick.stm", "Lick OpenStimulationFile", lick},
      {"LICK.STM", "Lick OpenStimulationFile", lick},
      {"grid.evt", "Foot OpenStimulationFile", foot},
      {"grid.Evt", "Foot OpenStimulationFile", foot},
      {"rod.Rot", "Rotor OpenRotorFile", rotor},
  };
  // The files are never written, since the doubles do not read them; the routing depends only on
  // the extension, whatever its case.
  for (const auto& c : cases) {
    Quiet();
    callLog.clear();
    Open(Path(c.chosen));
    // The beam recording stays; nothing goes to the locomotion or sleep windows.
    EXPECT_EQ(callLog, (TLog{Call(c.call, c.chosen)})) << c.chosen;
    EXPECT_TRUE(c.window->isVisible()) << c.chosen;
  }
}

// After a test's button the open dialog offers that test's own files first, so
// that the name of one of them, typed or picked, is accepted at once. Every
// enabled test button with an action, each beam test after another test's
// button, so that none of them can pass on the list its predecessor left.
TEST_F(OpenTest, TheOpenDialogStartsAtTheChosenTestsFileType) {
  // Beam test buttons alternate with other test buttons, so none of them can pass on the filter
  // list its predecessor left.
  const struct {
    QPushButton* button;
    const char* file;
  } cases[] = {
      {MainForm->LocomotionBitBtn, "rat.ira"},
      {MainForm->SleepWakeBitBtn, "rat.piz"},
      {MainForm->SocialBitBtn, "social.ira"},
      {MainForm->DrinkingBitBtn, "water-lick.stm"},
      {MainForm->LightDarkBitBtn, "light-dark.ira"},
      {MainForm->CoordinationBitBtn, "rod.rot"},
      {MainForm->PassiveAvoidanceBitBtn, "avoid.ira"},
      {MainForm->FootFaultBitBtn, "grid.evt"},
      {MainForm->CircadianBitBtn, "circadian.ira"},
      {MainForm->TailSuspensionBitBtn, "hang.sgg"},
      {MainForm->FearConditioningBitBtn, "fear-conditioning.ira"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    ClickAsUser(c.button);
    Open("");
    const TFileRequest& request = dialogs.OpenRequests.back();
    const std::vector<TFilterEntry> entries = ParseFilter(request.Filter);
    ASSERT_GE(request.FilterIndex, 1);
    ASSERT_LE(request.FilterIndex, int(entries.size()));
    // FilterIndex is 1-based: the entry it selects must accept the case's file name.
    EXPECT_TRUE(FilterEntryMatches(entries[size_t(request.FilterIndex - 1)], c.file))
        << entries[size_t(request.FilterIndex - 1)].Description.toStdString();
  }
}

TEST_F(OpenTest, EitherFileOfAPairLoadsTheIraThenThePiz) {
  // Upper-case IRA beside lower-case piz checks that each file of the pair is found by its own
  // name, whichever of them was chosen.
  Write("RAT01.IRA", {});
  Write("RAT01.piz", PiezoHead(0x10001, 'L', 500));
  for (const char* chosen : {"RAT01.IRA", "RAT01.piz"}) {
    SCOPED_TRACE(chosen);
    callLog.clear();
    Open(Path(chosen));
    EXPECT_EQ(callLog, (TLog{Call("OpenIRFile", "RAT01.IRA"),
                             Call("OpenPiezoFile", "RAT01.piz")}));
    // BaseName is the chosen path without its extension, and FileName ends up as the piezo file's
    // path.
    EXPECT_EQ(MainForm->BaseName, Path("RAT01"));
    EXPECT_EQ(MainForm->FileName, Path("RAT01.piz"));
    EXPECT_TRUE(ir->isVisible());
    // The sleep window stays hidden after Open; the piezo timer shows it later.
    EXPECT_FALSE(sleep->isVisible());
  }
}

// The circadian window bins what the beam session opened by itself.
TEST_F(OpenTest, ALoadedRecordingIsSetToLightDarkAsPassiveAvoidanceAsks) {
  Write("M2.ira", {});
  // Lets the IR double's open mark the recording as loaded, which the light-dark switch after it
  // needs.
  ir->LoadsFiles = true;
  circadian->MakeVisible();
  // Flag 12 is the one the passive avoidance row in the button table sets.
  MainForm->TestFlags[12] = 1;
  Open(Path("M2.ira"));
  EXPECT_EQ(callLog, (TLog{Call("OpenIRFile", "M2.ira"), "SetLightDarkMode"}));
}

TEST_F(OpenTest, WithoutAPizOpenEndsQuietlyWithTheSleepWindowHidden) {
  Write("M3.ira", {});
  sleep->MakeVisible();
  Open(Path("M3.ira"));
  // Without a piezo file only the IR file opens, the sleep window is hidden, no message appears
  // and the piezo timer stays off.
  EXPECT_EQ(callLog, (TLog{Call("OpenIRFile", "M3.ira")}));
  EXPECT_FALSE(sleep->isVisible());
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_FALSE(MainForm->PiezoTimer->Enabled());
}

// A file of another version or type is passed over; a broken one is reported,
// naming it, and the sleep score window stays as it was.
TEST_F(OpenTest, PiezoVersionsAndTypeCodesDecideWhatIsLoaded) {
  const char* const tooShort = "The piezo file is too short to hold its header.";
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    // handedOver: OpenPiezoFile is called. timer: the piezo timer is started. problem: the message
    // a broken file must produce.
    bool handedOver;
    bool sleepTest;  // flag 1 and "SLEP" set by the opener
    bool timer;
    const char* problem;  // the message of a broken file
  } cases[] = {
      {"0x10000", PiezoHead(0x10000, 'L', 40), true, true, false, nullptr},
      {"0x10001", PiezoHead(0x10001, 'X', 500), true, true, false, nullptr},
      {"0x10002 type L", PiezoHead(0x10002, 'L', 500), true, false, true, nullptr},
      {"0x10002 type X", PiezoHead(0x10002, 'X', 500), false, false, false, nullptr},
      {"version 100", PiezoHead(100, 0, 24), false, false, false, nullptr},
      {"other version", PiezoHead(0x10003, 'L', 500), false, false, false, "Unknown piezo file version 65539."},
      {"0x10002 cut in its header", PiezoHead(0x10002, 'L', 300), false, false, false, tooShort},
      {"0x10000 cut in its header", PiezoHead(0x10000, 'L', 39), false, false, false, tooShort},
      {"cut in the lead block", {0, 0, 0, 0, 2, 0, 1, 0}, false, false, false, tooShort},
      {"empty", {}, false, false, false, tooShort},
  };
  // One IR file serves every case; each case rewrites only the piezo file beside it.
  Write("M4.ira", {});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write("M4.piz", c.bytes);
    // Flags, the timer, the sleep window's visibility, the log and the recorded messages are all
    // reset, so each case is judged only on its own Open.
    MainForm->ResetTestFlags();
    MainForm->PiezoTimer->SetEnabled(false);
    sleep->MakeVisible();
    callLog.clear();
    dialogs.Messages.clear();
    Open(Path("M4.ira"));
    TLog expected{Call("OpenIRFile", "M4.ira")};
    if (c.handedOver) expected.push_back(Call("OpenPiezoFile", "M4.piz"));
    EXPECT_EQ(callLog, expected);
    EXPECT_EQ(MainForm->TestFlags[1], c.sleepTest ? 1 : 0);
    EXPECT_EQ(MainForm->PiezoTimer->Enabled(), c.timer);
    // The sleep window stays as it was, visible, only for a broken file; every other case hides
    // it.
    EXPECT_EQ(sleep->isVisible(), c.problem != nullptr);
    if (!c.problem) {
      EXPECT_TRUE(dialogs.Messages.empty());
      continue;
    }
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    // The message is the problem text, a newline and the piezo file's full path, under the caption
    // "Message".
    EXPECT_EQ(dialogs.Messages[0].Text, QString(c.problem) + "\n" + Path("M4.piz"));
    EXPECT_EQ(dialogs.Messages[0].Caption, "Message");
  }
}

TEST_F(OpenTest, PiezoTimerShowsTheSleepWindowOnlyAfterASuccessfulLoad) {
  Write("M5.piz", PiezoHead(0x10002, 'L', 500));
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds);
    sleep->LoadSucceeds = succeeds;
    MainForm->ResetTestFlags();
    // M5.ira is never written; the IR double only logs the name it receives.
    Open(Path("M5.ira"));
    ASSERT_TRUE(MainForm->PiezoTimer->Enabled());
    // The piezo timer fires after 1000 ms; the test calls its handler directly instead of waiting
    // for it.
    EXPECT_EQ(MainForm->PiezoTimer->interval(), 1000);
    MainForm->PiezoTimerTimer();
    QApplication::processEvents();
    EXPECT_FALSE(MainForm->PiezoTimer->Enabled());
    EXPECT_EQ(MainForm->TestFlags[1], 1);
    EXPECT_EQ(sleep->isVisible(), succeeds);
    // A successful load both shows the sleep window and makes it active; a failed load does
    // neither.
    EXPECT_EQ(sleep->IsActive(), succeeds);
    // Hidden again so that the next iteration starts from a hidden sleep window.
    sleep->HideForm();
  }
}
