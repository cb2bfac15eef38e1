// Calculate: the group run from the grids to the result pages.
#include "group/ui/SummaryForm.h"

#include "group/run/GroupRun.h"
#include "group/run/GroupSetup.h"
#include "ir/file/IRFileReader.h"
#include "ir/ui/IRForm.h"
#include "platform/DialogSeam.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <limits>

namespace {

bool CanOpen(const std::string& folder, const std::string& name) {
  const QString path = QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name));
  return ProbeIRFile(QFile::encodeName(path).toStdString()).Ok();
}

int32_t ClampToInt32(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

TAnalysisMode TSummaryForm::DataMode() const {
  if (LightDarkBoxRadioButton->isChecked()) return TAnalysisMode::LightDark;
  if (SocialRadioButton->isChecked()) return TAnalysisMode::Social;
  return TAnalysisMode::Locomotion;
}

TGroupSetupInput TSummaryForm::SetupInput() const {
  TGroupSetupInput in;
  for (int r = 1; r <= FileCount && r < FileSG->RowCount(); ++r)
    in.Files.push_back({FileSG->Cell(1, r), FileSG->Cell(6, r), FileSG->Cell(2, r), FileSG->Cell(4, r),
                        FileSG->Cell(7, r), FileSG->Cell(8, r), FileSG->Cell(9, r), FileSG->Cell(10, r)});
  for (int t = 1; t <= TreatmentNumUpDown->Position(); ++t) in.Treatments.push_back(GroupSG->Cell(1, t));
  in.PeriodDays = TotalDayUpDown->Position();
  in.PeriodHours = TotalHourUpDown->Position();
  in.PeriodMinutes = TotalMinUpDown->Position();
  in.BlockHours = BlockHourUpDown->Position();
  in.BlockMinutes = BlockMinUpDown->Position();
  in.Mode = DataMode();
  in.ZoneCount = RegionColsUpDown->Position() * RegionRowsUpDown->Position();
  return in;
}

void TSummaryForm::CalculateBitBtnClick() {
  if (Running) return;
  if (IRForm && IRForm->Replay.Playing) IRForm->StopPlayback();
  TGroupSetup setup = ValidateGroupSetup(SetupInput(), CanOpen);
  for (int32_t g = 0; g < setup.Model.GroupCount; ++g)
    GroupSG->SetCell(2, g + 1, std::to_string(setup.Model.Groups[size_t(g)].SubjectCount));
  for (const TSetupMessage& m : setup.Messages)
    MessageBox(QString::fromStdString(m.Text), QString::fromStdString(m.Caption));
  if (!setup.Ok) return;

  const std::vector<TRunFailure> failures = RunFiles(setup.Model);
  for (const TRunFailure& f : failures) {
    const QString name = QString::fromStdString(f.FileName);
    if (f.Error == TSubjectRunError::CannotOpen)
      MessageBox("Cannot open file " + name, "Error message");
    else
      MessageBox("Analysis period exceeds data range in file: " + name, "Message");
  }
  if (!failures.empty()) return;
  ShowLastSubject(setup.Model);
  // A social run has no group results: what the pages show stays.
  if (DataMode() != TAnalysisMode::Social) {
    Model = std::move(setup.Model);
    Model.ComputeStatistics();
    if (DataMode() == TAnalysisMode::LightDark) {
      ShowLightDarkSummary();
      ListLightDarkData();
    } else {
      ShowLocomotionSummary();
      ListLocomotionData();
    }
    Calculated = 1;
    RedrawCharts();
  }
  PageControl->setCurrentWidget(SummaryTab);
}

std::vector<TRunFailure> TSummaryForm::RunFiles(TDataType& model) {
  TGroupAnalysis analysis;
  if (IRForm) {
    analysis.Options = IRForm->AnalysisOptions();
    analysis.CountRearing = IRForm->SubjectData.CountRearing;
  }
  analysis.Options.Mode = DataMode();
  analysis.Options.ZoneGrid = {RegionColsUpDown->Position(), RegionRowsUpDown->Position()};
  analysis.BlockHours = BlockHourUpDown->Position();
  analysis.BlockMinutes = BlockMinUpDown->Position();
  analysis.PeriodSeconds = model.AnalysisSeconds;

  Running = true;
  CalculateBitBtn->setEnabled(false);
  ProgressLabel->setVisible(true);
  // The window keeps painting between recordings; the user's input waits, so
  // nothing changes the grids or starts a second run meanwhile.
  auto progress = [this](int done, int total, const std::string& name) {
    ProgressLabel->setText(QString("Analysing file %1 of %2: %3").arg(done).arg(total).arg(QString::fromStdString(name)));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  std::vector<TRunFailure> failures;
  try {
    failures = AnalyseGroupFiles(model, analysis, progress);
  } catch (...) {
    EndRun();
    throw;
  }
  EndRun();
  return failures;
}

void TSummaryForm::EndRun() {
  Running = false;
  CalculateBitBtn->setEnabled(true);
  ProgressLabel->setVisible(false);
}

void TSummaryForm::ShowLastSubject(const TDataType& model) {
  if (!IRForm) return;
  const TSubjects* last = nullptr;
  for (const TGroup& g : model.Groups)
    if (!g.Subjects.empty()) last = &g.Subjects.back();
  if (!last) return;
  const QString path = QDir(QString::fromStdString(last->Folder)).filePath(QString::fromStdString(last->FileName));
  const int64_t delay = last->DelaySeconds;
  if (!IRForm->LoadIRFileForGroup(path, ClampToInt32(delay), ClampToInt32(delay + last->AnalysisSeconds))) return;
  IRForm->BlockSizeHourUpDown->SetPosition(BlockHourUpDown->Position());
  IRForm->BlockSizeMinUpDown->SetPosition(BlockMinUpDown->Position());
  IRForm->BlockSizeSecUpDown->SetPosition(0);
  IRForm->AnalysisDayUpDown->SetPosition(TotalDayUpDown->Position());
  IRForm->AnalysisHourUpDown->SetPosition(TotalHourUpDown->Position());
  IRForm->AnalysisMinUpDown->SetPosition(TotalMinUpDown->Position());
  IRForm->AnalysisSecUpDown->SetPosition(0);
  if (DataMode() != TAnalysisMode::LightDark) {
    IRForm->DelayDayUpDown->SetPosition(int16_t(std::min<int64_t>(delay / 86400, INT16_MAX)));
    IRForm->DelayHourUpDown->SetPosition(int16_t((delay / 3600) % 24));
    IRForm->DelayMinUpDown->SetPosition(int16_t((delay / 60) % 60));
    IRForm->DelaySecUpDown->SetPosition(0);
  }
  DriveLocomotion([] { IRForm->RunAnalysis(); });
}
