#include "platform/Application.h"

#include "platform/DialogSeam.h"

#include <clocale>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(Title);
  setApplicationDisplayName(Title);
  // Qt installs the system locale on Unix; the printf formats of every table
  // must always write '.' as the decimal point.
  std::setlocale(LC_NUMERIC, "C");
}

void TApplication::Guard(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    ShowException(error);
  } catch (...) {
    ShowException(EPlatformError(QString()));
  }
}

void TApplication::ShowException(const std::exception& error) {
  MessageBox(QString::fromStdString(error.what()), Title, mbOk, TMessageIcon::Stop);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
