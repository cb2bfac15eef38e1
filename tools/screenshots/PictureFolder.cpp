/*
 * Saves window grabs or images into a folder it creates, printing each written path on stdout. A
 * failure to make the folder or write a file is reported on stderr and counted, and the run goes
 * on.
 */
#include "PictureFolder.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

TPictureFolder::TPictureFolder(const QString& path) : dir_(path) {
  if (!QDir().mkpath(path)) Fail("cannot make the folder " + path);
}

void TPictureFolder::Save(QWidget* window, const QString& name) { Save(window->grab().toImage(), name); }

void TPictureFolder::SaveAfterEvents(QWidget* window, const QString& name) {
  // Pending events are handled first, so the grab includes what the last change posted.
  QApplication::processEvents();
  Save(window, name);
}

void TPictureFolder::Save(const QImage& image, const QString& name) {
  const QString path = dir_.filePath(name);
  if (!image.save(path)) {
    Fail("cannot write " + path);
    return;
  }
  // Only written files are listed on stdout.
  std::printf("%s\n", qPrintable(path));
}

void TPictureFolder::Fail(const QString& what) {
  std::fprintf(stderr, "make_screenshots: %s\n", qPrintable(what));
  ++failures_;
}
