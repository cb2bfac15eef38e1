#pragma once

#include "platform/Forms.h"
#include "sleep/session/SleepSession.h"

class TStringGrid;

// The segment information window: the scoring parameters of the session's
// current epoch, listed again whenever the epoch moves or the scores change.
class TSInfoForm : public TForm {
 public:
  TSInfoForm(TSleepSession& session, QWidget* owner);

  TStringGrid* SG;
  TSleepSession& Session;

 private:
  void ShowSegmentInfo();

  TSleepSession::TNewsListeners::TSubscription subscription_;
};

extern TSInfoForm* SInfoForm;
