/*
 * Connects Qt controls to parameterless handlers, and sets their state from code without running
 * those handlers. Each On... function either connects a signal or installs an event filter
 * parented to the control. A connection uses the control or menu as its context, so it ends when
 * that object is destroyed. Handlers are called through TApplication::Guard. The Set... functions
 * block the control's signals for a single call, which keeps changes made by code from reaching
 * the handlers connected to those signals.
 */
#include "platform/Handlers.h"

#include "platform/Application.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// Lets the control handle the release first, then runs the handler.
class TMouseUpFilter : public QObject {
 public:
  TMouseUpFilter(QObject* parent, THandler handler) : QObject(parent), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sends the release to the control again itself; the delivering_ flag lets that
    // second delivery pass through untouched instead of recursing back here.
    if (delivering_ || watched != parent() || event->type() != QEvent::MouseButtonRelease)
      return false;
    delivering_ = true;
    QCoreApplication::sendEvent(watched, event);
    delivering_ = false;
    TApplication::Guard(handler_);
    // Returning true ends the first delivery, because the control has already seen the event; the
    // handler therefore runs after the control has reacted, for example after a check box has
    // toggled.
    return true;
  }

 private:
  THandler handler_;
  bool delivering_ = false;
};

// Enter and Return press the focused push button, as Space does; Qt does so
// only for the buttons of a dialog.
class TEnterPressesButton : public QObject {
 public:
  explicit TEnterPressesButton(QPushButton* button) : QObject(button), button_(button) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (!key->isAutoRepeat() && button_->isEnabled()) button_->click();
    // Return and Enter presses are consumed even when auto-repeated or when the button is
    // disabled, so a press clicks at most once and goes no further.
    return true;
  }

  static void InstallOn(QAbstractButton* button) {
    auto* push = qobject_cast<QPushButton*>(button);
    if (!push) return;
    // A second filter on the same button would click it twice for each key press, so at most one
    // is installed.
    for (QObject* child : push->children())
      if (dynamic_cast<TEnterPressesButton*>(child)) return;
    push->installEventFilter(new TEnterPressesButton(push));
  }

 private:
  QPushButton* button_;
};

class TEventFilter : public QObject {
 public:
  TEventFilter(QObject* parent, int type, THandler handler)
      : QObject(parent), type_(type), handler_(std::move(handler)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) TApplication::Guard(handler_);
    // Returning false leaves the event to reach the control as usual; the filter only observes it.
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
  TEnterPressesButton::InstallOn(button);
  QObject::connect(button, &QAbstractButton::clicked, button,
                   [h = std::move(handler)] { TApplication::Guard(h); });
}

void OnClick(QRadioButton* button, THandler handler) {
  // toggled fires in both directions, and also for changes made by code, so only the change to
  // checked runs the handler.
  QObject::connect(button, &QAbstractButton::toggled, button, [h = std::move(handler)](bool on) {
    if (on) TApplication::Guard(h);
  });
}

void OnMouseUp(QWidget* control, THandler handler) {
  // A button's clicked signal comes from the user alone (mouse release over
  // it, Space, the arrow keys of a radio group), after its state changed.
  if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    OnClick(button, std::move(handler));
    return;
  }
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
  // activated is emitted only on the user's choice, unlike the list's currentRowChanged, which
  // code also triggers and which SetListIndex therefore silences.
  QObject::connect(box, &QComboBox::activated, box,
                   [h = std::move(handler)] { TApplication::Guard(h); });
}

void SetListIndex(QListWidget* list, int index) {
  // The blocker silences every signal of the control until the end of the scope, other connections
  // included.
  const QSignalBlocker quiet(list);
  list->setCurrentRow(index);
}

void SetListIndex(QComboBox* box, int index) {
  const QSignalBlocker quiet(box);
  box->setCurrentIndex(index);
}

void SetCheckedQuietly(QAbstractButton* button, bool checked) {
  const QSignalBlocker quiet(button);
  button->setChecked(checked);
}

QAction* AddMenuItem(QMenu* menu, const QString& text, THandler handler) {
  QAction* item = menu->addAction(text);
  QObject::connect(item, &QAction::triggered, menu, [handler = std::move(handler)] { TApplication::Guard(handler); });
  return item;
}
