#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/MainForm.h"
#include "app/Windows.h"
#include "fixtures/PiezoFixtures.h"
#include "fixtures/SyntheticSessions.h"
#include "platform/Timer.h"
#include "sleep/scoring/Scores.h"
#include "sleep/ui/BWFilterForm.h"
#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SInfoForm.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string FileIn(const QTemporaryDir& files, const char* name) { return files.filePath(name).toStdString(); }

// Open as the user does, then the piezo timer's tick that loads the floor
// recording into the sleep score window.
void OpenThroughMainWindow(TScriptedDialogs& dialogs, const std::string& path) {
  dialogs.AnswerFile(QString::fromStdString(path));
  ClickAsUser(MainForm->FileOpenBitBtn);
  MainForm->PiezoTimerTimer();
  QApplication::processEvents();
}

// The filter window after a band-pass run on its test data.
void DrawFilterWindow(TPictureFolder& folder) {
  TScriptedDialogs dialogs;
  CreateWindows();
  ClickAsUser(MainForm->FilterBitBtn);
  QApplication::processEvents();
  ClickAsUser(BWFilterForm->TestDataButton);
  ClickAsUser(BWFilterForm->RunButton);
  QApplication::processEvents();
  folder.Save(BWFilterForm, "butterworth-filter.png");
  DestroyWindows();
}

// The score data and segment information windows with the open-field sample
// (an hour of beam and floor recording from 2026-03-16 10:00) loaded.
void DrawInfoWindows(TPictureFolder& folder) {
  QTemporaryDir files;
  TScriptedDialogs dialogs;
  CreateWindows();
  const std::string base = FileIn(files, "open-field");
  const TSession session = MakeSession({TSessionKind::OpenField, 3600, 11, false, true});
  session.Ira.Write(base + ".ira");
  WritePiezoFile(base + ".piz", session.Piezo);
  OpenThroughMainWindow(dialogs, base + ".ira");

  ClickAsUser(SleepScoreForm->ScoreDataButton);
  InfoForm->PageControl->setCurrentIndex(1);
  InfoForm->resize(1060, 546);
  QApplication::processEvents();
  folder.Save(InfoForm, "score-data-window.png");

  SleepScoreForm->CurrentEpoch = 100;
  SleepScoreForm->ShowSegmentInfo();
  ClickAsUser(SleepScoreForm->SegmentInfoButton);
  SInfoForm->resize(243, 439);
  QApplication::processEvents();
  folder.Save(SInfoForm, "segment-info-window.png");
  DestroyWindows();
}

// The raw-data viewer on the open-field floor recording, part of the first
// hour scored by hand.
void DrawViewer(TPictureFolder& folder) {
  QTemporaryDir files;
  TScriptedDialogs dialogs;
  CreateWindows();
  TSessionSpec spec;
  spec.WithPiezo = true;
  const std::string path = FileIn(files, "open-field.piz");
  WritePiezoFile(path, MakeSession(spec).Piezo);
  SleepScoreForm->OpenPiezoFile(QString::fromStdString(path));
  SleepScoreForm->ShowForm();
  ClickAsUser(SleepScoreForm->RawDataButton);
  QApplication::processEvents();
  ClickAsUser(SleepDataForm->PagePlayBitBtn);
  const struct {
    int Key, Times;
  } typed[] = {{Qt::Key_1, 10}, {Qt::Key_2, 6}, {Qt::Key_F, 1}};
  for (const auto& t : typed)
    for (int i = 0; i < t.Times; ++i) KeyAsUser(t.Key, QString(QChar(t.Key)));
  QApplication::processEvents();
  folder.Save(SleepDataForm, "sleep-data-viewer.png");
  DestroyWindows();
}

// A day's silent recording from 22:30 with a score file: mostly asleep in
// the light hours, awake at night.
void DrawScoreWindow(TPictureFolder& folder) {
  constexpr int kHour = 360;  // epochs
  QTemporaryDir files;
  TScriptedDialogs dialogs;
  CreateWindows();
  const std::string path = FileIn(files, "RAT01.piz");
  TPiezoFixture recording;
  recording.Rate = 1;
  recording.Samples.assign(size_t(24) * 3600, 0);
  WritePiezoFile(path, recording);
  std::vector<int8_t> states;
  for (int hour = 0; hour < 24; ++hour) {
    const double share = 0.45 + 0.35 * std::sin((hour - 3) * M_PI / 12);
    const int asleep = int(std::lround(share * kHour));
    for (int e = 0; e < kHour; ++e) states.push_back(e % 12 < asleep * 12 / kHour ? kSleep : kWake);
  }
  WriteScoreFixture(FileIn(files, "RAT01.PIZ.psf"), ScoreParamsBytes(24 * kHour), states);
  OpenThroughMainWindow(dialogs, path);
  SleepScoreForm->RealTimeRadioButton->setChecked(true);
  SleepScoreForm->resize(906, 578);
  QApplication::processEvents();
  folder.Save(SleepScoreForm, "sleep-score-window.png");
  DestroyWindows();
}

}  // namespace

void DrawSleep(TPictureFolder& folder) {
  DrawFilterWindow(folder);
  DrawInfoWindows(folder);
  DrawViewer(folder);
  DrawScoreWindow(folder);
}
