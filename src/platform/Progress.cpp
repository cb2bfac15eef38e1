#include "platform/Progress.h"

#include "platform/Application.h"

#include <QCloseEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <exception>
#include <future>
#include <utility>

namespace {

// Work that goes on for about a second without showing its own progress
// shows the dialog; work that ends sooner shows none: a flash would only
// distract.
constexpr qint64 kShowAfterMs = 1000;
// Often enough for the windows to look alive, rarely enough to cost nothing.
constexpr qint64 kPaintEveryMs = 50;

// Only the end of the work closes the dialog: neither Escape nor the
// window's close button, since the work cannot stop half-way.
class TProgressDialog : public QDialog {
 public:
  TProgressDialog()
      : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("ProgressDialog");
    setWindowTitle(TApplication::Title);
    setWindowModality(Qt::ApplicationModal);
    Caption = new QLabel(this);
    Caption->setObjectName("ProgressStep");
    Bar = new QProgressBar(this);
    Bar->setObjectName("ProgressBar");
    Bar->setTextVisible(false);
    Bar->setMinimumWidth(320);
    Bar->setAccessibleName("Progress");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Caption);
    layout->addWidget(Bar);
  }

  void Show(const QString& caption, int64_t length, int64_t done) {
    Caption->setText(caption);
    // The bar counts in thousandths, whatever a step's units.
    Bar->setRange(0, length > 0 ? 1000 : 0);
    Bar->setValue(length > 0 ? int(std::clamp<int64_t>(done * 1000 / length, 0, 1000)) : 0);
  }

  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }

 private:
  QLabel* Caption;
  QProgressBar* Bar;
};

// Drops the user's input to every window (mouse, wheel, keys, touch,
// tablet, context menus, and the window manager's close button) for as long
// as it is installed. A message box that opens in the middle of the work
// gets its answer: Qt's modality keeps the other windows out then.
class TInputDrop : public QObject {
 public:
  explicit TInputDrop(const QPointer<TProgressDialog>& dialog)
      : Dialog(dialog), ModalAtStart(QApplication::activeModalWidget()) {
    QApplication::instance()->installEventFilter(this);
  }
  ~TInputDrop() override { QApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool closeClicked = event->type() == QEvent::Close && event->spontaneous();
    if (!event->isInputEvent() && !closeClicked) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != Dialog && modal != ModalAtStart) return false;
    event->ignore();
    return true;
  }

 private:
  const QPointer<TProgressDialog>& Dialog;
  const QPointer<QWidget> ModalAtStart;
};

// The outermost progress's work.
struct TWork {
  QElapsedTimer Clock;
  // When the windows last painted, on the work's clock.
  qint64 LastPaint = 0;
  // When the work last showed its own progress (or began).
  qint64 LastOwnProgress = 0;
  int Depth = 0;
  QString Caption;
  int64_t Length = 0;
  int64_t Done = 0;
  QPointer<TProgressDialog> Dialog;
  TInputDrop Input{Dialog};
};

TWork* work = nullptr;
TProgressWatcher* watcher = nullptr;
bool letting = false;

// The windows paint; input to them is dropped.
void PaintWindows() {
  const bool outerLetting = std::exchange(letting, true);
  QApplication::processEvents();
  letting = outerLetting;
  work->LastPaint = work->Clock.elapsed();
}

void Report(bool newStep) {
  const qint64 now = work->Clock.elapsed();
  if (!work->Dialog && (watcher || now - work->LastOwnProgress >= kShowAfterMs)) {
    work->Dialog = new TProgressDialog;
    work->Dialog->show();
    newStep = true;
  }
  if (!work->Dialog) {
    // The windows answer before any dialog shows, too.
    if (now - work->LastPaint >= kPaintEveryMs) PaintWindows();
    return;
  }
  if (!newStep && now - work->LastPaint < kPaintEveryMs) return;
  work->Dialog->Show(work->Caption, work->Length, work->Done);
  PaintWindows();
  if (newStep && watcher && work->Dialog) watcher->StepShown(work->Caption);
}

}  // namespace

TProgress::TProgress() {
  if (!work) {
    work = new TWork;
    work->Clock.start();
  }
  ++work->Depth;
}

TProgress::~TProgress() {
  if (--work->Depth > 0) return;
  // What the user did during the work meets the input drop, and goes.
  if (std::uncaught_exceptions() == 0) PaintWindows();
  delete work->Dialog;
  delete work;
  work = nullptr;
}

void TProgress::Step(const QString& caption, int64_t length) {
  work->Caption = caption;
  work->Length = length;
  work->Done = 0;
  Report(true);
}

void TProgress::Advance(int64_t done) {
  work->Done = done;
  Report(false);
}

void TProgress::LetWindowsPaint() {
  PaintWindows();
  work->LastOwnProgress = work->LastPaint;
}

void TProgress::RunOnWorker(const std::function<void()>& task) {
  std::future<void> done = std::async(std::launch::async, task);
  while (done.wait_for(std::chrono::milliseconds(kPaintEveryMs)) != std::future_status::ready) Report(false);
  done.get();
}

bool TProgress::LettingWindowsPaint() { return letting; }

TProgressWatcher* InstallProgressWatcher(TProgressWatcher* newWatcher) { return std::exchange(watcher, newWatcher); }
