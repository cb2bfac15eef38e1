#include "platform/Handlers.h"

#include "platform/Application.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Lets the control handle the release first, then runs the handler.
class TMouseUpFilter : public QObject {
 public:
  TMouseUpFilter(QObject* parent, THandler handler) : QObject(parent), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (delivering_ || watched != parent() || event->type() != QEvent::MouseButtonRelease)
      return false;
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    TApplication::Guard(handler_);
    return true;
  }

 private:
  THandler handler_;
  bool delivering_ = false;
};

class TEventFilter : public QObject {
 public:
  TEventFilter(QObject* parent, int type, THandler handler)
      : QObject(parent), type_(type), handler_(std::move(handler)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) TApplication::Guard(handler_);
    return false;
  }

 private:
  int type_;
  THandler handler_;
};

}  // namespace

void OnEvent(QWidget* control, int eventType, THandler handler) {
  control->installEventFilter(new TEventFilter(control, eventType, std::move(handler)));
}

void OnClick(QAbstractButton* button, THandler handler) {
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [h = std::move(handler)] { TApplication::Guard(h); });
}

void OnClick(QRadioButton* button, THandler handler) {
  QObject::connect(button, &QAbstractButton::toggled, button, [h = std::move(handler)](bool on) {
    if (on) TApplication::Guard(h);
  });
}

void OnMouseUp(QWidget* control, THandler handler) {
  control->installEventFilter(new TMouseUpFilter(control, std::move(handler)));
}

void OnChange(QAbstractSlider* slider, THandler handler) {
  QObject::connect(slider, &QAbstractSlider::valueChanged, slider,
                   [h = std::move(handler)] { TApplication::Guard(h); });
}

void OnSelect(QListWidget* list, THandler handler) {
  QObject::connect(list, &QListWidget::currentRowChanged, list,
                   [h = std::move(handler)] { TApplication::Guard(h); });
}

void OnSelect(QComboBox* box, THandler handler) {
  QObject::connect(box, &QComboBox::activated, box,
                   [h = std::move(handler)] { TApplication::Guard(h); });
}

void SetListIndex(QListWidget* list, int index) {
  const QSignalBlocker quiet(list);
  list->setCurrentRow(index);
}

void SetListIndex(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index);
}

void AddMenuItem(QMenu* menu, const QString& text, THandler handler) {
  QObject::connect(menu->addAction(text), &QAction::triggered, menu,
                   [handler = std::move(handler)] { TApplication::Guard(handler); });
}
