#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QVBoxLayout>

TMdiFrame::TMdiFrame(QWidget* parent) : QMainWindow(parent), clientArea_(new QMdiArea) {
  clientArea_->setObjectName("ClientArea");
  setCentralWidget(clientArea_);
}

void TMdiFrame::closeEvent(QCloseEvent* event) {
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  event->accept();
  // The loop ends whatever other windows are open: quit() would first ask
  // each of them to close, and one that only hides itself refuses, which
  // would leave the program running without its frame.
  QCoreApplication::exit(0);
}

TForm::TForm(TFormKind kind, QWidget* owner, const char* name, const QString& caption,
             QSize size)
    : QWidget(kind == TFormKind::StayOnTop ? owner : nullptr), kind_(kind) {
  setObjectName(name);
  setWindowTitle(caption);
  resize(size);
  auto* frame = dynamic_cast<TMdiFrame*>(owner);
  if (kind == TFormKind::MdiChild && frame) {
    subWindow_ = frame->ClientArea()->addSubWindow(this);
    // A closed child is only hidden, never destroyed.
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, false);
    subWindow_->showMaximized();
  } else if (kind == TFormKind::StayOnTop) {
    setWindowFlags(owner ? Qt::Window : Qt::Window | Qt::WindowStaysOnTopHint);
  }
}

QWidget* TForm::Outer() const {
  return subWindow_ ? static_cast<QWidget*>(subWindow_) : const_cast<TForm*>(this);
}

void TForm::MakeVisible() {
  // Showing a window may activate it (the window system or platform decides);
  // making it visible must leave the user where they were.
  QWidget* previous = QApplication::activeWindow();
  Outer()->setAttribute(Qt::WA_ShowWithoutActivating);
  SetVisible();
  if (previous && previous != window()) previous->activateWindow();
}

void TForm::SetVisible() {
  setVisible(true);
  Outer()->setVisible(true);
}

void TForm::ShowForm() {
  SetVisible();
  if (subWindow_) {
    subWindow_->mdiArea()->setActiveSubWindow(subWindow_);
    window()->raise();
    window()->activateWindow();
  } else {
    raise();
    activateWindow();
  }
}

void TForm::HideForm() { Outer()->setVisible(false); }

bool TForm::IsActive() const {
  if (!isActiveWindow()) return false;
  return !subWindow_ || subWindow_->mdiArea()->activeSubWindow() == subWindow_;
}

QWidget* TForm::ScrollingClientArea() {
  auto* scroll = new QScrollArea;
  scroll->setObjectName("ClientScrollBox");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* area = new QWidget;
  area->setObjectName("ClientControls");
  scroll->setWidget(area);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  return area;
}

void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  HideForm();
}
