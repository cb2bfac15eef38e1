#pragma once

#include "platform/Forms.h"

class QLabel;

// The experiment-information window: five labels that the .ira reader fills
// with the loaded header's texts. It keeps no data of its own.
class TExpInfoForm : public TForm {
 public:
  explicit TExpInfoForm(QWidget* owner);

  // Empties the labels: no recording is loaded.
  void Clear();

  QLabel* SubjectLabel;
  QLabel* ResearcherLabel;
  QLabel* ExpLabel;
  QLabel* ProtocolLabel;
  QLabel* CommentLabel;
};

extern TExpInfoForm* ExpInfoForm;
