/*
 * Records each progress step together with what the modal dialog showed at that moment.
 * Construction installs the watcher and destruction puts back the previous one, so nested
 * instances must be destroyed in reverse order.
 */
#include "support/ProgressSteps.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

TProgressSteps::TProgressSteps() : previous_(InstallProgressWatcher(this)) {}

TProgressSteps::~TProgressSteps() { InstallProgressWatcher(previous_); }

std::vector<QString> TProgressSteps::Captions() const {
  std::vector<QString> captions;
  for (const TSeen& seen : Seen) captions.push_back(seen.Caption);
  return captions;
}

void TProgressSteps::StepShown(const QString& caption) {
  TSeen seen{caption, {}, false};
  // Modal is true only when the active modal widget is a visible dialog named ProgressDialog;
  // OnScreen stays empty without a ProgressStep label.
  if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    seen.Modal = dialog->objectName() == "ProgressDialog" && dialog->isVisible();
    if (auto* step = dialog->findChild<QLabel*>("ProgressStep")) seen.OnScreen = step->text();
  }
  Seen.push_back(seen);
  // Runs after the step is recorded, so AtStep already finds it in Seen.
  if (AtStep) AtStep();
}
