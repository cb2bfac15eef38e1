#pragma once

#include <QApplication>
#include <QString>

#include <functional>
#include <stdexcept>

// The class library's error: its text is what the error box shows.
class EPlatformError : public std::runtime_error {
 public:
  explicit EPlatformError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// The application object. Every handler, timer and event callback runs through
// Guard, so no exception ever crosses the Qt event loop: an escaped exception is
// shown in the error box and the loop goes on.
class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);

  static constexpr const char* Title = "Murovan2";

  // Runs action; an exception escaping it is shown by ShowException.
  static void Guard(const std::function<void()>& action);

  // The error box: the exception's text, the application's title, a stop icon.
  static void ShowException(const std::exception& error);

  bool notify(QObject* receiver, QEvent* event) override;
};
