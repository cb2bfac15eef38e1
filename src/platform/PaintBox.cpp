#include "platform/PaintBox.h"

#include "platform/Application.h"

#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted by OnPaint: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  TApplication::Guard([&] { OnPaint(painter); });
}
