#pragma once

#include <QDir>
#include <QString>

class QImage;
class QWidget;

// The folder the pictures go to. A picture that cannot be made is reported
// and counted, and the run goes on to the next.
class TPictureFolder {
 public:
  explicit TPictureFolder(const QString& path);

  // The window as it is drawn now.
  void Save(QWidget* window, const QString& name);
  // The window once the events its last change posted are handled.
  void SaveAfterEvents(QWidget* window, const QString& name);
  void Save(const QImage& image, const QString& name);
  // Something went wrong on the way to a picture.
  void Fail(const QString& what);

  int Failures() const { return failures_; }

 private:
  QDir dir_;
  int failures_ = 0;
};
