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
