#pragma once

// Shows the busy cursor over every window while it lives: work that keeps
// the one GUI thread for more than a moment (opening and analysing a long
// recording, writing a workbook) says so instead of looking frozen. Nests.
class TBusyCursor {
 public:
  TBusyCursor();
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// Shows the ordinary pointer while a dialog asks the user in the middle of
// busy work (a refused file's message): the program waits for the user then,
// and the busy cursor would cover the dialog's buttons too. The busy cursor
// comes back when it ends; without one, it changes nothing.
class TAskingCursor {
 public:
  TAskingCursor();
  ~TAskingCursor();
  TAskingCursor(const TAskingCursor&) = delete;
  TAskingCursor& operator=(const TAskingCursor&) = delete;

 private:
  bool overridden_;
};
