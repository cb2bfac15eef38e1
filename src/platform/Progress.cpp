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
#include <utility>

namespace {

// Work that ends within about a second shows no dialog: a flash would only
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

// The outermost progress's work.
struct TWork {
  QElapsedTimer Clock;
  qint64 LastPaint = 0;
  int Depth = 0;
  QString Caption;
  int64_t Length = 0;
  int64_t Done = 0;
  QPointer<TProgressDialog> Dialog;
};

TWork* work = nullptr;
TProgressWatcher* watcher = nullptr;
bool letting = false;

// The windows paint; input to them meets the modal dialog and is dropped.
void LetWindowsPaint() {
  letting = true;
  QApplication::processEvents();
  letting = false;
}

void Report(bool newStep) {
  const qint64 now = work->Clock.elapsed();
  if (!work->Dialog) {
    if (!watcher && now < kShowAfterMs) return;
    work->Dialog = new TProgressDialog;
    work->Dialog->show();
    newStep = true;
  } else if (!newStep && now - work->LastPaint < kPaintEveryMs) {
    return;
  }
  work->Dialog->Show(work->Caption, work->Length, work->Done);
  LetWindowsPaint();
  work->LastPaint = work->Clock.elapsed();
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
  if (work->Dialog) {
    // What the user did since the last paint meets the dialog still open,
    // and goes.
    if (std::uncaught_exceptions() == 0) LetWindowsPaint();
    delete work->Dialog;
  }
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

bool TProgress::LettingWindowsPaint() { return letting; }

TProgressWatcher* InstallProgressWatcher(TProgressWatcher* newWatcher) { return std::exchange(watcher, newWatcher); }
