#pragma once

#include <QString>

// Every open-file, save-file and message dialog goes through one seam, so a
// test can answer the dialogs and read every message the program shows.

enum TMessageButton { mbOk = 0x1, mbCancel = 0x2, mbYes = 0x4, mbNo = 0x8 };
enum class TMessageIcon { None, Information, Warning, Stop, Question };

struct TMessage {
  QString Text;
  QString Caption;
  int Buttons = mbOk;  // TMessageButton flags
  TMessageIcon Icon = TMessageIcon::None;
  // The button Enter presses; 0 leaves it to the toolkit. A question whose
  // Yes throws away the user's work makes No the default.
  int DefaultButton = 0;
};

// What a file dialog is asked to show. Filter is kept in the form
// "Description|pattern|Description|pattern" (patterns joined by ';').
struct TFileRequest {
  QString Filter;
  int FilterIndex = 1;  // 1-based entry selected when the dialog opens
  QString FileName;     // proposed name, may hold a folder
  QString DefaultExt;   // without the dot; added to a name typed without one
};

class TDialogSeam {
 public:
  virtual ~TDialogSeam() = default;
  // The chosen path, or an empty text when the user cancelled.
  virtual QString OpenFile(const TFileRequest& request) = 0;
  virtual QString SaveFile(const TFileRequest& request) = 0;
  // The button the user pressed.
  virtual TMessageButton ShowMessageBox(const TMessage& message) = 0;
};

// The seam in use: Qt's dialogs unless a test installed its own.
TDialogSeam& Dialogs();
// Installs seam (nullptr: Qt's dialogs again) and returns the one it replaces.
TDialogSeam* InstallDialogSeam(TDialogSeam* seam);

// A message box through the seam; returns the button pressed.
TMessageButton MessageBox(const QString& text, const QString& caption, int buttons = mbOk,
                          TMessageIcon icon = TMessageIcon::None, int defaultButton = 0);
