#include "app/MainForm.h"

#include "app/EventFileRoutes.h"
#include "app/ExpInfoForm.h"
#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/RotorForm.h"
#include "events/ui/TailForm.h"
#include "ir/ui/CircadianForm.h"
#include "ir/ui/FreezForm.h"
#include "ir/ui/IRForm.h"
#include "platform/Application.h"
#include "platform/Controls.h"
#include "platform/FileDialogs.h"
#include "platform/Handlers.h"
#include "platform/Paths.h"
#include "platform/Timer.h"
#include "sleep/file/PiezoHeader.h"
#include "sleep/file/PiezoProbe.h"
#include "sleep/session/SleepSession.h"
#include "sleep/ui/BWFilterForm.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SleepScoreForm.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <initializer_list>

TMainForm* MainForm = nullptr;

namespace {

// The open dialog's six file types; each test lists them in its own order,
// its own type first (the entry selected when the dialog opens).
enum TFileType { IR, Piezo, Event, Rotor, Stm, Gage };

QString OpenFilter(std::initializer_list<TFileType> order) {
  static const char* const entries[] = {
      "IR File (*.ira)|*.ira",         "Piezo File (*.piz)|*.piz",
      "Event File (*.evt)|*.evt",      "Rotor Rod File (*.rot)|*.Rot",
      "Stm File (*.stm)|*.stm",        "String Gage File (*.sgg)|*.sgg"};
  QStringList parts;
  for (TFileType type : order) parts << entries[type];
  return parts.join('|');
}

const QString irFirst = OpenFilter({IR, Piezo, Event, Rotor, Stm, Gage});

// The row titles' colours (the original's clGreen, clPurple, clNavy, clRed).
const QColor rowColours[] = {QColor(0x00, 0x80, 0x00), QColor(0x80, 0x00, 0x80),
                             QColor(0x00, 0x00, 0x80), QColor(0xFF, 0x00, 0x00)};

// What Open does with NAME.piz, by its probe: a missing file, version 100
// and other recording types are passed over; a file too short for its header
// or of an unknown version is broken; versions 0x10000 and 0x10001 are loaded
// and shown at once, a version-0x10002 sleep recording is shown by PiezoTimer.
enum class TPiezoOpening { PassOver, Broken, LoadAndShow, LoadForTimer };

TPiezoProbe ProbePiezo(const QString& fileName) { return ProbePiezoFile(QFile::encodeName(fileName).toStdString()); }

TPiezoOpening PiezoOpening(const TPiezoProbe& probe) {
  if (!probe.Problem.empty()) return TPiezoOpening::Broken;
  if (!probe.HeaderRead) return TPiezoOpening::PassOver;
  if (probe.Version == kPiezoVersionShort || probe.Version == kPiezoVersionFull) return TPiezoOpening::LoadAndShow;
  if (probe.Version == kPiezoVersionTyped && probe.Type == 'L') return TPiezoOpening::LoadForTimer;
  return TPiezoOpening::PassOver;
}

void Colour(QWidget* control, const QColor& colour, QPalette::ColorRole role) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Active, role, colour);
  palette.setColor(QPalette::Inactive, role, colour);
  control->setPalette(palette);
}

}  // namespace

TMainForm::TMainForm(TBeamSession& beamSession, TSleepSession& sleep) : BeamSession(beamSession), sleep_(sleep) {
  setObjectName("MainForm");
  setWindowTitle(TApplication::Title);
  resize(1327, 743);
  BuildToolPanel();
  SharedOpenDialog().Filter =
      "IR File (*.ira)|*.ira|Piezo File (*.piz)|*.piz|Event File (*.evt)|*.evt|"
      "Rotor Rod File (*.rot)|*.rot|Stm File (*.stm)|*.stm|String Gage File (*.sgg)|*.sgg";
  MainTimer = new TTimer(this, 500, [this] { MainTimerTimer(); });
  PiezoTimer = new TTimer(this, 1000, [this] { PiezoTimerTimer(); });
  MainTimer->SetEnabled(true);
  sleep_.StartFlag = 1;
  ResetTestFlags();
  // A quit that does not come through the frame's close still keeps the
  // sleep scores typed by hand.
  connect(qApp, &QCoreApplication::aboutToQuit, this,
          [] { TApplication::Guard([] { SleepScoreForm->SaveHandScores(); }); });
}

bool TMainForm::CloseQuery() { return SleepScoreForm->SaveBeforeDropping(); }

void TMainForm::BuildToolPanel() {
  ToolPanel = NewControl<QWidget>("ToolPanel");
  ToolPanel->setFixedHeight(130);
  auto* strip = new QHBoxLayout(ToolPanel);

  FilePanel = NewControl<QWidget>("FilePanel");
  auto* files = new QVBoxLayout(FilePanel);
  FileOpenBitBtn = NewControl<QPushButton>("FileOpenBitBtn", "Open");
  FileOpenBitBtn->setToolTip("Open File");
  CloseBitBtn = NewControl<QPushButton>("CloseBitBtn", "Close");
  CloseBitBtn->setToolTip("Close File");
  ExpInforButton = NewControl<QPushButton>("ExpInforButton", "Exp Info");
  for (QPushButton* button : {FileOpenBitBtn, CloseBitBtn, ExpInforButton})
    files->addWidget(button);
  OnClick(FileOpenBitBtn, [this] { FileOpenBitBtnClick(); });
  OnClick(CloseBitBtn, [this] { CloseBitBtnClick(); });
  OnClick(ExpInforButton, [this] { ExpInforButtonClick(); });

  Panel1 = NewControl<QWidget>("Panel1");
  auto* titles = new QVBoxLayout(Panel1);
  const char* const titleTexts[] = {"Basic Behevior", "Neurologic Test", "Affect Test",
                                    "Cognitive Test"};
  const char* const titleNames[] = {"BasicTitleLabel", "NeurologicTitleLabel",
                                    "AffectTitleLabel", "CognitiveTitleLabel"};
  for (int row = 0; row < 4; ++row) {
    auto* title = NewControl<QLabel>(titleNames[row], titleTexts[row]);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    Colour(title, rowColours[row], QPalette::WindowText);
    titles->addWidget(title);
  }

  InfoPanel = NewControl<QWidget>("InfoPanel");
  auto* grid = new QGridLayout(InfoPanel);
  grid->setVerticalSpacing(2);
  struct TTestButton {
    QPushButton** button;
    const char* name;
    const char* caption;
    int row;
    void (TMainForm::*click)();  // nullptr: the button has no action
    bool enabled;
  };
  const TTestButton buttons[] = {
      {&LocomotionBitBtn, "LocomotionBitBtn", "Locomotion", 0, &TMainForm::LocomotionBitBtnClick, true},
      {&SleepWakeBitBtn, "SleepWakeBitBtn", "Sleep / Wake", 0, &TMainForm::SleepWakeBitBtnClick, true},
      {&DrinkingBitBtn, "DrinkingBitBtn", "Drinking", 0, &TMainForm::DrinkingBitBtnClick, true},
      {&FeedingBitBtn, "FeedingBitBtn", "Feeding", 0, nullptr, true},
      {&CircadianBitBtn, "CircadianBitBtn", "Circadian Rhythm", 0, &TMainForm::CircadianBitBtnClick, true},
      {&CoordinationBitBtn, "CoordinationBitBtn", "Rotarod", 1, &TMainForm::CoordinationBitBtnClick, true},
      {&FootFaultBitBtn, "FootFaultBitBtn", "Foot Fault", 1, &TMainForm::FootFaultBitBtnClick, true},
      {&TremorBitBtn, "TremorBitBtn", "Tremor / Seizure", 1, nullptr, false},
      {&PainItchBitBtn, "PainItchBitBtn", "Pain / Itch", 1, &TMainForm::PainItchBitBtnClick, false},
      {&LightDarkBitBtn, "LightDarkBitBtn", "L / D Preference", 2, &TMainForm::LightDarkBitBtnClick, true},
      {&ConflictDrinkingBitBtn, "ConflictDrinkingBitBtn", "Conflict Driking", 2, nullptr, true},
      {&TailSuspensionBitBtn, "TailSuspensionBitBtn", "Tail Suspension", 2, &TMainForm::TailSuspensionBitBtnClick, true},
      {&SucrosePreferenceBitBtn, "SucrosePreferenceBitBtn", "Sucrose Preference", 2, nullptr, false},
      {&PassiveAvoidanceBitBtn, "PassiveAvoidanceBitBtn", "Passive Avoidance", 3, &TMainForm::PassiveAvoidanceBitBtnClick, true},
      {&ActiveAvoidanceBitBtn, "ActiveAvoidanceBitBtn", "Active Avoidance", 3, &TMainForm::ActiveAvoidanceBitBtnClick, false},
      {&FearConditioningBitBtn, "FearConditioningBitBtn", "Fear Conditioning", 3, &TMainForm::FearConditioningBitBtnClick, true},
      {&SocialBitBtn, "SocialBitBtn", "Social Behavior", 3, &TMainForm::SocialBitBtnClick, true},
  };
  int column[4] = {};
  for (const TTestButton& b : buttons) {
    // Each button takes its caption's width and fills its column, so that
    // the buttons line up and the strip fits a 1024-pixel screen.
    auto* button = NewControl<QPushButton>(b.name, b.caption);
    button->setEnabled(b.enabled);
    Colour(button, rowColours[b.row], QPalette::ButtonText);
    if (b.click) OnClick(button, [this, click = b.click] { (this->*click)(); });
    grid->addWidget(button, b.row, column[b.row]++);
    *b.button = button;
  }

  // The filter window has no test of its own; this is the way to it.
  ToolsPanel = NewControl<QWidget>("ToolsPanel");
  auto* tools = new QVBoxLayout(ToolsPanel);
  FilterBitBtn = NewControl<QPushButton>("FilterBitBtn", "Butterworth Filter");
  FilterBitBtn->setToolTip("Filter a test signal");
  tools->addWidget(FilterBitBtn);
  tools->addStretch();
  OnClick(FilterBitBtn, [this] { FilterBitBtnClick(); });

  strip->addWidget(FilePanel);
  strip->addWidget(Panel1);
  strip->addWidget(InfoPanel);
  strip->addWidget(ToolsPanel);
  strip->addStretch();
  setMenuWidget(ToolPanel);
}

void TMainForm::ResetTestFlags() {
  sleep_.StartFlag = 1;
  SpareFlags[0] = SpareFlags[1] = 0;
  for (uint8_t& flag : TestFlags) flag = 0;
  BeamSession.ListsPositions = false;
}

void TMainForm::LoadIRRecording(const QString& fileName) {
  IRForm->MakeVisible();
  IRForm->OpenIRFile(fileName);
}

bool TMainForm::OpenPiezoRecording(const QString& fileName) {
  // Every Open tries NAME.piz; a broken one is reported, the others passed
  // over are passed over without a word.
  const TPiezoProbe probe = ProbePiezo(fileName);
  switch (PiezoOpening(probe)) {
    case TPiezoOpening::Broken:
      SleepScoreForm->ReportRefusedPiezoFile(fileName, probe.Problem);
      return false;
    case TPiezoOpening::PassOver:
      return true;
    case TPiezoOpening::LoadAndShow: {
      const bool loaded = SleepScoreForm->OpenPiezoFile(fileName);
      TestFlags[1] = 1;
      ProtocolCode = "SLEP";
      if (loaded) SleepScoreForm->ShowForm();
      return loaded;
    }
    case TPiezoOpening::LoadForTimer:
      piezoLoaded_ = SleepScoreForm->OpenPiezoFile(fileName);
      PiezoTimer->SetEnabled(true);
      return piezoLoaded_;
  }
  return true;
}

void TMainForm::FileOpenBitBtnClick() {
  // The loaded recording stays until a new one has been read: Cancel, or a
  // file the reader refuses, leaves it and its windows as they were.
  if (!SharedOpenDialog().Execute()) return;
  if (OpenInEventWindow(SharedOpenDialog().FileName)) return;
  BaseName = BaseNameOf(SharedOpenDialog().FileName);
  // A piezo partner replaces the sleep recording: its unsaved hand scores are
  // saved or let go before either recording is replaced, so that keeping them
  // leaves both windows as they were.
  const TPiezoOpening piezo = PiezoOpening(ProbePiezo(SiblingFile(BaseName, ".piz")));
  const bool replacesSleepRecording = piezo == TPiezoOpening::LoadAndShow || piezo == TPiezoOpening::LoadForTimer;
  if (replacesSleepRecording && !SleepScoreForm->SaveBeforeDropping()) return;
  FileName = SiblingFile(BaseName, ".ira");
  LoadIRRecording(FileName);
  if (IRForm->IsRecordingLoaded() && TestFlags[12]) IRForm->SetLightDarkMode();
  FileName = SiblingFile(BaseName, ".piz");
  // A version-0x10002 recording is shown by PiezoTimer about a second later.
  if (OpenPiezoRecording(FileName)) SleepScoreForm->HideForm();
}

void TMainForm::CloseBitBtnClick() {
  // Both recordings close together. Hand scores the user keeps because they
  // could not be saved keep everything open, so nothing is half closed.
  if (!SleepScoreForm->ClosePiezoFile()) return;
  InfoForm->ResultToolPanel->setEnabled(false);
  IRForm->CloseIRFile();
  FootForm->ClearFootDropResults();
  LickForm->ClearLickResults();
  TailForm->ClearTailResults();
}

void TMainForm::ExpInforButtonClick() { ExpInfoForm->MakeVisible(); }

void TMainForm::FilterBitBtnClick() { BWFilterForm->ShowForm(); }

// Each test button, in this order: its flags, the protocol code, its window,
// the open dialog's filter, the default extension, then the calls that need a
// loaded recording.

void TMainForm::LocomotionBitBtnClick() {
  TestFlags[0] = 1;
  ProtocolCode = "LOCO";
  IRForm->MakeVisible();
  SharedOpenDialog().Filter = irFirst;
  DefaultExt = ".ira";
}

void TMainForm::SleepWakeBitBtnClick() {
  TestFlags[1] = 1;
  ProtocolCode = "SLEP";
  SleepScoreForm->ShowForm();
  SharedOpenDialog().Filter = OpenFilter({Piezo, IR, Event, Rotor, Stm, Gage});
  DefaultExt = ".piz";
}

void TMainForm::DrinkingBitBtnClick() {
  TestFlags[2] = 1;
  ProtocolCode = "LICK";
  LickForm->MakeVisible();
  SharedOpenDialog().Filter = OpenFilter({Stm, IR, Piezo, Event, Rotor, Gage});
  DefaultExt = ".stm";
}

void TMainForm::CircadianBitBtnClick() {
  CircadianForm->ShowForm();
  SharedOpenDialog().Filter = irFirst;
  if (IRForm->IsRecordingLoaded()) {
    CircadianForm->CalculatedMode = 1;
    CircadianForm->BinLocomotionData();
  }
}

void TMainForm::CoordinationBitBtnClick() {
  TestFlags[4] = 1;
  ProtocolCode = "ROTA";
  RotorForm->ShowForm();
  SharedOpenDialog().Filter = OpenFilter({Rotor, IR, Piezo, Event, Stm, Gage});
  DefaultExt = ".rot";
}

void TMainForm::FootFaultBitBtnClick() {
  TestFlags[5] = 1;
  ProtocolCode = "FTDP";
  FootForm->MakeVisible();
  SharedOpenDialog().Filter = OpenFilter({Event, IR, Piezo, Rotor, Stm, Gage});
  DefaultExt = ".evt";
}

void TMainForm::PainItchBitBtnClick() {
  TestFlags[7] = 1;
  BeamSession.ListsPositions = true;
  IRForm->MakeVisible();
  SharedOpenDialog().Filter = irFirst;
  if (IRForm->IsRecordingLoaded()) {
    IRForm->ResetCageChart();
    IRForm->RunAnalysis();
    IRForm->ShowConciseSummary();
  }
}

void TMainForm::LightDarkBitBtnClick() {
  const bool loaded = IRForm->IsRecordingLoaded();
  if (loaded) {
    TestFlags[8] = 1;
    IRForm->ShowForm();
  }
  SharedOpenDialog().Filter = irFirst;
  if (loaded) {
    IRForm->SetLightDarkMode();
    IRForm->ShowLightDarkResults();
  }
}

void TMainForm::TailSuspensionBitBtnClick() {
  TestFlags[10] = 1;
  TailForm->MakeVisible();
  SharedOpenDialog().Filter = OpenFilter({Gage, IR, Piezo, Event, Rotor, Stm});
  DefaultExt = ".sgg";
}

void TMainForm::PassiveAvoidanceBitBtnClick() {
  TestFlags[8] = 1;
  TestFlags[12] = 1;
  ProtocolCode = "SPTH";
  IRForm->MakeVisible();
  SharedOpenDialog().Filter = irFirst;
  if (IRForm->IsRecordingLoaded()) {
    IRForm->ShowForm();
    IRForm->SetLightDarkMode();
    IRForm->ShowLightDarkResults();
  }
}

void TMainForm::ActiveAvoidanceBitBtnClick() {
  TestFlags[13] = 1;
  SharedOpenDialog().Filter = irFirst;
}

void TMainForm::FearConditioningBitBtnClick() {
  TestFlags[14] = 1;
  FreezForm->ShowForm();
  FreezForm->SetupFreezeTable();
  SharedOpenDialog().Filter = irFirst;
}

void TMainForm::SocialBitBtnClick() {
  TestFlags[15] = 1;
  SharedOpenDialog().Filter = irFirst;
}

void TMainForm::MainTimerTimer() { MainTimer->SetEnabled(false); }

void TMainForm::PiezoTimerTimer() {
  PiezoTimer->SetEnabled(false);
  TestFlags[1] = 1;
  if (piezoLoaded_) SleepScoreForm->ShowForm();
}
