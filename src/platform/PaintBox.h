#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A control that is drawn by its window: the window keeps what to show and
// asks for a repaint; OnPaint draws it, inside the paint event only.
class TPaintBox : public QWidget {
 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  std::function<void(QPainter&)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
