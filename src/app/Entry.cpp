#include "app/Entry.h"

#include "platform/Application.h"

#include <QMainWindow>

int RunWorkstation(int argc, char** argv) {
  TApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle(TApplication::Title);
  frame.showMaximized();
  return app.exec();
}
