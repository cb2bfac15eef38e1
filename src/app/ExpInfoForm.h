#pragma once

#include "ir/session/BeamSession.h"
#include "platform/Forms.h"

class QLabel;

// The experiment-information window: five labels showing the header texts
// of the recording the beam session loads, empty once it is closed. It keeps
// no data of its own.
class TExpInfoForm : public TForm {
 public:
  TExpInfoForm(TBeamSession& session, QWidget* owner);

  QLabel* SubjectLabel;
  QLabel* ResearcherLabel;
  QLabel* ExpLabel;
  QLabel* ProtocolLabel;
  QLabel* CommentLabel;

 private:
  void ShowHeader(bool withProtocol);
  // Empties the labels: no recording is loaded.
  void Clear();

  TBeamSession& session_;
  TBeamSession::TNewsListeners::TSubscription newsSubscription_;
};

extern TExpInfoForm* ExpInfoForm;
