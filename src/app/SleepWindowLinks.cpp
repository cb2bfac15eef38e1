#include "app/SleepWindowLinks.h"

#include "sleep/ui/InfoForm.h"
#include "sleep/ui/SInfoForm.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepScoreForm.h"

void LinkSleepWindows() {
  // The windows are looked up when a button is pressed, not now.
  SleepScoreForm->OpenRawData = [] {
    SleepDataForm->ShowForm();
    SleepDataForm->ShowSleepPage();
  };
  SleepScoreForm->OpenScoreData = [] { InfoForm->ShowScoreData(); };
  SleepScoreForm->OpenSegmentInfo = [] { SInfoForm->ShowForm(); };
  InfoForm->SleepScoreChart = SleepScoreForm->SleepChart;
}
