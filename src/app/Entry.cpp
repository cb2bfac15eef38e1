#include "app/Entry.h"

#include "app/Windows.h"
#include "platform/Application.h"

int RunWorkstation(int argc, char** argv) {
  TApplication app(argc, argv);
  // An exception escaping start-up or the loop is shown; the program then ends.
  TApplication::Guard([&] {
    CreateWindows();
    TApplication::exec();
  });
  DestroyWindows();
  return 0;
}
