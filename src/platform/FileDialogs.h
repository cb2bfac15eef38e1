#pragma once

#include "platform/DialogSeam.h"

#include <QString>

// Dialog objects that keep their state between runs, like the forms' own
// dialog components: whatever one user leaves in them stays for the next.
class TFileDialog {
 public:
  QString Filter;       // "Description|pattern|..."
  int FilterIndex = 1;  // 1-based
  QString FileName;     // proposed before Execute, the chosen path after it

 protected:
  TFileRequest Request(const QString& defaultExt) const;
};

class TOpenDialog : public TFileDialog {
 public:
  // Runs the dialog; true (and FileName set) when the user chose a file.
  bool Execute();
};

class TSaveDialog : public TFileDialog {
 public:
  QString DefaultExt;  // "psf", ".psf" or "*.psf": added to a name given without extension

  bool Execute();
};

// The program's one open dialog and one save dialog, shared by every window:
// whatever one window leaves in them stays for the next.
TOpenDialog& SharedOpenDialog();
TSaveDialog& SharedSaveDialog();
