#pragma once

#include "events/model/EventDaq.h"
#include "platform/Forms.h"

#include <QString>

#include <cstdint>

class QPushButton;
class QTabWidget;
class TStringGrid;
class TUpDown;

// The event window: created at start-up and never shown; it holds an empty
// general event record for the day it is given a purpose.
class TEventForm : public TForm {
 public:
  explicit TEventForm(QWidget* owner);

  TUpDown* BlockSizeUpDown;
  QPushButton* CalculateButton;
  QPushButton* SaveBitBtn;
  QPushButton* CopyBitBtn;
  QTabWidget* PageControl;
  TStringGrid* DataSG;
  TStringGrid* FileInfoSG;
  TStringGrid* EventDataSG;

  TEventDaq EventData;
  QString EventFileName;
  uint8_t Flag = 0;
  int32_t Versions[2] = {0x10001, 0x10002};
};

extern TEventForm* EventForm;
