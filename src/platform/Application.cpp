#include "platform/Application.h"

#include <QMessageBox>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(Title);
  setApplicationDisplayName(Title);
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
  QMessageBox::critical(nullptr, Title, QString::fromStdString(error.what()));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guard([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
