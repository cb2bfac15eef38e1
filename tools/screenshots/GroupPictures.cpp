#include "PictureFolder.h"
#include "PictureSets.h"
#include "app/Windows.h"
#include "group/ui/SummaryForm.h"
#include "platform/StringGrid.h"
#include "platform/UpDown.h"

#include <QListWidget>
#include <QTabWidget>

#include <string>

// The group window with the sample groups of samples/group: saline and drug,
// three files each, summarised over 20 minutes in blocks of 5; the window at
// the size it opens at.
void DrawGroup(TPictureFolder& folder) {
  CreateWindows();
  TSummaryForm* form = SummaryForm;
  form->ShowForm();
  form->SetSourceFolder(QString::fromStdString(std::string(MUROVAN_SAMPLES_DIR) + "/group"));
  form->FileListBox->selectAll();
  form->AddSelectedFiles();
  form->TreatmentNumUpDown->setValue(2);
  form->GroupSG->SetCell(1, 1, "Saline");
  form->GroupSG->SetCell(1, 2, "Drug");
  for (int row = 1; row <= 6; ++row) {
    // The list is sorted by name: the drug files come first.
    form->FileSG->SetCell(2, row, row <= 3 ? "2" : "1");
    form->FileSG->SetCell(4, row, std::to_string(row <= 3 ? 23 + row : 17 + row));
  }
  form->SyncFileRows();
  folder.SaveAfterEvents(form, "group-files.png");

  form->TotalDayUpDown->setValue(0);
  form->TotalMinUpDown->setValue(20);
  form->BlockHourUpDown->setValue(0);
  form->BlockMinUpDown->setValue(5);
  form->CalculateBitBtnClick();
  folder.SaveAfterEvents(form, "group-summary.png");
  form->PageControl->setCurrentWidget(form->PlotTab);
  folder.SaveAfterEvents(form, "group-plot.png");
  DestroyWindows();
}
