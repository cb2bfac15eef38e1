/*
 * Draws the four event-analysis windows from session files written like the samples. The files are
 * written into a temporary folder, the windows are created, and each form is shown, loaded, set up
 * and saved page by page before every window is destroyed. TwoMinuteBlocks sets the block controls
 * shared by the stimulation forms and runs their calculation.
 */
#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/Windows.h"
#include "events/ui/FootForm.h"
#include "events/ui/LickForm.h"
#include "events/ui/RotorForm.h"
#include "events/ui/TailForm.h"
#include "fixtures/EventSessions.h"
#include "platform/UpDown.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Two-minute blocks over the whole session, then Calculate.
void TwoMinuteBlocks(TStimulationForm* form) {
  // Hours are zeroed as well as minutes set, so the block is two minutes whatever the hour control
  // held.
  form->BlockHourUpDown->SetPosition(0);
  form->BlockMinUpDown->SetPosition(2);
  form->CalculateButton->click();
}

}  // namespace

// The water lick, foot fault, rotarod and tail suspension windows with
// sessions like the samples', each at the size it opens at.
void DrawEvents(TPictureFolder& folder) {
  // The folder and its files are removed when the function returns, after the windows are
  // destroyed.
  QTemporaryDir files;
  const QString lick = files.filePath("water-lick.stm"), foot = files.filePath("foot-fault.evt"),
                rotarod = files.filePath("rotarod.rot"), tail = files.filePath("tail-suspension.sgg");
  WriteEventFile(lick.toStdString(), LickSession(1200, 21));
  WriteEventFile(foot.toStdString(), FootFaultSession(600, 22));
  WriteEventFile(rotarod.toStdString(), RotarodSession(23));
  WriteEventFile(tail.toStdString(), TailSuspensionSession(360, 24));
  CreateWindows();

  LickForm->ShowForm();
  LickForm->OpenStimulationFile(lick);
  TwoMinuteBlocks(LickForm);
  // The real-time plot is chosen after Calculate, so the plot shows the calculated blocks.
  LickForm->RealTimeRadioButton->click();
  folder.SaveAfterEvents(LickForm, "water-lick-plot.png");
  // The form's first page is shown for the summary picture.
  LickForm->PageControl->setCurrentIndex(0);
  folder.SaveAfterEvents(LickForm, "water-lick-summary.png");

  FootForm->ShowForm();
  FootForm->OpenStimulationFile(foot);
  TwoMinuteBlocks(FootForm);
  folder.SaveAfterEvents(FootForm, "foot-fault-summary.png");
  // The elapsed-time plot is chosen, then the form's third page, before the plot picture.
  FootForm->ElapseTimeRadioButton->click();
  FootForm->PageControl->setCurrentIndex(2);
  folder.SaveAfterEvents(FootForm, "foot-fault-plot.png");

  RotorForm->ShowForm();
  RotorForm->OpenRotorFile(rotarod);
  folder.SaveAfterEvents(RotorForm, "rotarod-window.png");

  // The whole session from its start, with the minute periods.
  TailForm->ShowForm();
  TailForm->OpenTailFile(tail);
  // Start 0 and length 360 cover the whole 360-second session written above.
  TailForm->StartTimeComboBox->setEditText("0");
  TailForm->AnalysisLengthUpDown->SetPosition(360);
  TailForm->CalculateButton->click();
  folder.SaveAfterEvents(TailForm, "tail-suspension.png");
  DestroyWindows();
}
