#include "sleep/ui/InfoForm.h"

#include "platform/Controls.h"

#include <QLabel>

TInfoForm* InfoForm = nullptr;

TInfoForm::TInfoForm(QWidget* owner)
    : TForm(TFormKind::StayOnTop, owner, "InfoForm", "Score Data", {1060, 546}) {
  ResultToolPanel = NewControl<QWidget>("ResultToolPanel", this);
  ResultToolPanel->setEnabled(false);
  RecordingStartDateLabel = NewControl<QLabel>("RecordingStartDateLabel", "Recording Start Date", this);
  RecordingStartTimeLabel = NewControl<QLabel>("RecordingStartTimeLabel", "Recording Start Time", this);
  RecordingEndDateLabel = NewControl<QLabel>("RecordingEndDateLabel", "Recording End Date", this);
  RecordingEndTimeLabel = NewControl<QLabel>("RecordingEndTimeLabel", "Recording End Time", this);
}
