#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

QMargins ReportedByTheWindowSystem(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

TFrameReport& FrameReport() {
  static TFrameReport report = ReportedByTheWindowSystem;
  return report;
}

// Before a window manager has framed a window its frame is unknown: this
// leaves room for the title bars and borders the usual window managers draw,
// so that a window's first opening does not put its bottom strip (often a
// scroll bar) below the screen.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

}  // namespace

TFrameReport InstallFrameReport(TFrameReport report) {
  return std::exchange(FrameReport(), report ? std::move(report) : ReportedByTheWindowSystem);
}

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
    // A window manager keeps a window above its owner only when it is told
    // the owner (WM_TRANSIENT_FOR), which X11 gets for tool windows and not
    // for plain ones: a click on the frame would bury a plain one behind it.
    // The hints keep the ordinary title bar and buttons of a sizeable window.
    constexpr Qt::WindowFlags kSizeableTitleBar = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                  Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
    setWindowFlags(owner ? Qt::Tool | kSizeableTitleBar : Qt::Window | Qt::WindowStaysOnTopHint);
  }
}

TForm::~TForm() {
  // Destroying the window takes the focus from its controls, and a field left
  // with typed text would enter it then and run its handler on a window whose
  // own part is already gone.
  for (QObject* control : findChildren<QObject*>()) control->blockSignals(true);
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
  scrollArea_ = new QScrollArea;
  scrollArea_->setObjectName("ClientScrollBox");
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setWidgetResizable(true);
  // The keys stay with the window and its controls: arrows score and move
  // in some windows, and a control taking the focus is scrolled into view.
  scrollArea_->setFocusPolicy(Qt::NoFocus);
  auto* area = new QWidget;
  area->setObjectName("ClientControls");
  scrollArea_->setWidget(area);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollArea_);
  return area;
}

void TForm::KeepFormSize() {
  keptSize_ = size();
  setFixedSize(keptSize_);
}

void TForm::ScrollIntoView(QWidget* control, const QRect& part) {
  if (!scrollArea_) return;
  const QPoint centre = control->mapTo(scrollArea_->widget(), part.center());
  scrollArea_->ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1, part.height() / 2 + 1);
}

void TForm::setVisible(bool visible) {
  if (isWindow() && visible != isVisible()) {
    if (visible)
      FitToScreen();
    else
      Frame();  // while the window manager still frames it
  }
  QWidget::setVisible(visible);
}

QMargins TForm::Frame() {
  const QMargins reported = FrameReport()(*this);
  if (!reported.isNull()) reportedFrame_ = reported;
  return reportedFrame_.isNull() ? kFrameAllowance : reportedFrame_;
}

void TForm::FitToScreen() {
  create();
  const QRect room = screen()->availableGeometry();
  const QMargins margins = Frame();
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QSize most = (room.size() - frame).expandedTo(QSize(1, 1));
  if (keptSize_.isValid()) {
    setFixedSize(keptSize_.boundedTo(most));
  } else {
    // As large as its controls need where the screen allows: they scroll
    // only on a screen too small for them.
    const QSize least = scrollArea_ ? scrollArea_->widget()->minimumSizeHint() : QSize();
    resize(size().expandedTo(least).boundedTo(most));
  }
  // A window that was placed before comes back whole within that room; one
  // never placed is left to the window system, which places new windows.
  if (!testAttribute(Qt::WA_Moved)) return;
  const QSize outer = size() + frame;
  const QPoint last(room.left() + room.width() - outer.width(), room.top() + room.height() - outer.height());
  move(std::max(room.left(), std::min(pos().x(), last.x())), std::max(room.top(), std::min(pos().y(), last.y())));
}

void TForm::closeEvent(QCloseEvent* event) {
  event->ignore();
  HideForm();
}
