#include "platform/Forms.h"
#include "platform/UpDown.h"
#include "support/WindowFrames.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = std::make_unique<TMdiFrame>();
    child = new TForm(TFormKind::MdiChild, frame.get(), "ChildForm", "Locomotion", {600, 400});
    tool = new TForm(TFormKind::StayOnTop, frame.get(), "ToolForm", "Sleep Score", {300, 200});
    other = new TForm(TFormKind::StayOnTop, frame.get(), "OtherForm", "Summary", {300, 200});
    normal = std::make_unique<TForm>(TFormKind::Normal, nullptr, "NormalForm", "Event",
                                     QSize{300, 200});
    frame->show();
    QApplication::processEvents();
  }

  std::unique_ptr<TMdiFrame> frame;
  TForm* child;
  TForm* tool;
  TForm* other;
  std::unique_ptr<TForm> normal;
};

}  // namespace

TEST_F(FormsTest, KindsStartAsTheWindowsNeed) {
  EXPECT_TRUE(child->isVisible());
  EXPECT_TRUE(frame->ClientArea()->subWindowList().first()->isMaximized());
  EXPECT_EQ(child->window(), frame.get());
  EXPECT_FALSE(tool->isVisible());
  EXPECT_TRUE(tool->isWindow());
  EXPECT_EQ(tool->parentWidget(), frame.get());  // transient for the frame: stays above it
  EXPECT_FALSE(normal->isVisible());
  EXPECT_EQ(normal->parentWidget(), nullptr);
  EXPECT_EQ(tool->windowTitle(), "Sleep Score");
  EXPECT_EQ(tool->size(), QSize(300, 200));
  EXPECT_EQ(tool->objectName(), "ToolForm");
}

// A window manager keeps a tool window above the frame only when it knows
// the frame as the window's owner, also for a window whose native window was
// made before the frame's.
TEST(FormsOwnerTest, AToolWindowIsTransientForTheFrameWhateverWasMadeFirst) {
  TMdiFrame frame;
  TForm early(TFormKind::StayOnTop, &frame, "EarlyForm", "Early", {300, 200});
  early.winId();  // its native window now, before the frame has one
  frame.show();
  TForm late(TFormKind::StayOnTop, &frame, "LateForm", "Late", {300, 200});
  for (TForm* form : {&early, &late}) {
    form->show();
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(form->windowHandle()->transientParent(), frame.windowHandle()) << form->objectName().toStdString();
    // X11 tells the window manager the owner of tool windows only.
    EXPECT_EQ(form->windowType(), Qt::Tool);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint) << "an ordinary sizeable window's buttons";
  }
}

TEST_F(FormsTest, ClosingHidesAndNeverDestroys) {
  QPointer<TForm> watched(tool);
  tool->ShowForm();
  EXPECT_FALSE(tool->close());
  EXPECT_FALSE(tool->isVisible());
  QPointer<TForm> watchedChild(child);
  child->parentWidget()->close();  // the MDI child's own frame
  QApplication::processEvents();
  EXPECT_FALSE(child->isVisible());
  child->MakeVisible();
  EXPECT_TRUE(child->isVisible());
  EXPECT_TRUE(watched && watchedChild);
}

TEST_F(FormsTest, ShowBringsToTheFrontWhileMakeVisibleDoesNot) {
  other->ShowForm();
  QApplication::processEvents();
  ASSERT_TRUE(other->IsActive());

  tool->MakeVisible();
  QApplication::processEvents();
  EXPECT_TRUE(tool->isVisible());
  EXPECT_FALSE(tool->IsActive());
  EXPECT_TRUE(other->IsActive());

  tool->ShowForm();
  QApplication::processEvents();
  EXPECT_TRUE(tool->IsActive());
  EXPECT_FALSE(other->IsActive());
  EXPECT_FALSE(child->IsActive());
}

namespace {

struct TQueriedFrame : TMdiFrame {
  bool MayClose = true;
  int Queries = 0;
  bool CloseQuery() override {
    ++Queries;
    return MayClose;
  }
};

// Runs the message loop, closes the frame from inside it and returns what
// the loop returned: 0 when the close ended it, 5 when it ran on.
int CloseInsideTheLoop(TQueriedFrame& frame) {
  QTimer::singleShot(0, &frame, [&frame] {
    frame.close();
    if (frame.isVisible()) QCoreApplication::exit(5);
  });
  // Should the close neither end the loop nor keep the frame, this ends the
  // test instead of leaving it waiting.
  QTimer stop;
  stop.setSingleShot(true);
  QObject::connect(&stop, &QTimer::timeout, [] { QCoreApplication::exit(9); });
  stop.start(60000);
  return QApplication::exec();
}

}  // namespace

// Closing the frame ends the program once it agrees, even with windows open
// that only hide when they are closed.
TEST_F(FormsTest, ClosingTheFrameEndsTheLoopOnlyWhenItsQueryAgrees) {
  TQueriedFrame queried;
  TForm* forms[] = {new TForm(TFormKind::StayOnTop, &queried, "A", "A", {200, 100}),
                    new TForm(TFormKind::StayOnTop, &queried, "B", "B", {200, 100}),
                    new TForm(TFormKind::StayOnTop, &queried, "C", "C", {200, 100})};
  queried.show();
  for (TForm* form : forms) form->ShowForm();
  QApplication::processEvents();

  queried.MayClose = false;
  EXPECT_EQ(CloseInsideTheLoop(queried), 5);
  EXPECT_TRUE(queried.isVisible());
  queried.MayClose = true;
  EXPECT_EQ(CloseInsideTheLoop(queried), 0);
  EXPECT_FALSE(queried.isVisible());
  EXPECT_EQ(queried.Queries, 2);
}

// A window smaller than its controls need scrolls to them instead of cutting
// them off; given the room, it shows them whole without scroll bars.
TEST_F(FormsTest, ScrollingClientAreaScrollsOnlyWhenTheWindowIsTooSmall) {
  QWidget* area = child->ScrollingClientArea();
  auto* layout = new QHBoxLayout(area);
  auto* panel = new QWidget;
  panel->setMinimumSize(1100, 700);
  layout->addWidget(panel);
  auto* scroll = child->findChild<QScrollArea*>("ClientScrollBox");
  ASSERT_NE(scroll, nullptr);
  for (const QSize& frameSize : {QSize(800, 500), QSize(1400, 1000)}) {
    SCOPED_TRACE(frameSize.width());
    frame->resize(frameSize);
    QApplication::processEvents();
    QApplication::processEvents();  // the scroll bars settle after the layout
    const bool tooSmall = frameSize.width() < 1100;
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum() > 0, tooSmall);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum() > 0, tooSmall);
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // The right-hand edge of the controls can be brought into view.
    const QPoint right = panel->mapTo(scroll->viewport(), QPoint(panel->width() - 1, 0));
    EXPECT_LE(right.x(), scroll->viewport()->width());
  }
}

// A window never opens larger than the room its screen leaves for windows,
// nor does one that keeps its form size; where the room allows, each opens
// at its form size, or larger where its controls need it. One placed partly
// outside that room comes back into it.
TEST_F(FormsTest, WindowsOpenWithinTheRoomTheScreenLeaves) {
  const TFrameCase framed{"framed", {3, 24, 3, 3}, true};
  TGivenFrames frames(framed);
  const QRect room = frame->screen()->availableGeometry();
  const QSize small(300, 200), large = room.size() + QSize(400, 300);
  const struct {
    QSize size;
    bool kept;
    QSize controls;  // the least room the controls need, if any
    QSize opens;     // empty: the whole room
  } cases[] = {
      {small, false, {}, small}, {small, true, {}, small}, {small, false, {500, 400}, {500, 400}},
      {large, false, {}, {}},    {large, true, {}, {}},    {small, false, large, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.width() << (c.kept ? " kept " : " ") << c.controls.width());
    auto form = std::make_unique<TForm>(TFormKind::StayOnTop, frame.get(), "PlacedForm", "Placed", c.size);
    if (c.kept) form->KeepFormSize();
    auto* layout = new QHBoxLayout(form->ScrollingClientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QWidget;
    if (c.controls.isValid()) panel->setMinimumSize(c.controls);
    layout->addWidget(panel);
    form->move(room.right() - 100, room.bottom() - 100);
    form->ShowForm();
    QApplication::processEvents();
    const QRect outer = FramedGeometry(*form, framed.Margins);
    EXPECT_TRUE(room.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << " x "
                                      << outer.height();
    if (c.opens.isEmpty())
      EXPECT_EQ(outer.size(), room.size());
    else
      EXPECT_EQ(form->size(), c.opens);
    // A kept size stays what the user cannot change.
    EXPECT_EQ(form->minimumSize() == form->maximumSize(), c.kept);
  }
}

// A window counts its frame: whether the window manager has reported it yet
// or not, the window and its frame open within the room the screen leaves,
// at the first opening and every later one; with the frame known from the
// start, a window too large for the room takes all of it.
TEST_F(FormsTest, WindowsOpenWithinTheRoomWithTheirFrame) {
  const QRect room = frame->screen()->availableGeometry();
  const QSize large = room.size() + QSize(400, 300);
  for (const TFrameCase& c : WindowManagerFrames()) {
    TGivenFrames frames(c);
    for (const bool kept : {false, true}) {
      for (const bool placed : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.Name << (kept ? " kept" : "") << (placed ? " placed" : ""));
        TForm form(TFormKind::StayOnTop, frame.get(), "FramedForm", "Framed", large);
        if (kept) form.KeepFormSize();
        if (placed) form.move(room.right() - 100, room.bottom() - 100);
        for (int opening = 1; opening <= 2; ++opening) {
          SCOPED_TRACE(opening);
          form.ShowForm();
          QApplication::processEvents();
          const QRect outer = FramedGeometry(form, c.Margins);
          EXPECT_TRUE(room.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << " x "
                                            << outer.height();
          if (c.KnownBeforeShow) EXPECT_EQ(outer.size(), room.size());
          form.HideForm();
        }
      }
    }
  }
}

namespace {

// A window that knows when its own part is gone, as every window's handlers
// read its fields.
class TWatchedForm : public TForm {
 public:
  explicit TWatchedForm(bool& gone) : TForm(TFormKind::Normal, nullptr, "WatchedForm", "Watched", {300, 200}), gone_(gone) {}
  ~TWatchedForm() override { gone_ = true; }

 private:
  bool& gone_;
};

}  // namespace

TEST(FormsDestructionTest, AWindowBeingDestroyedRunsNoneOfItsHandlers) {
  bool gone = false;
  int lateRuns = 0;
  auto* form = new TWatchedForm(gone);
  auto* layout = new QHBoxLayout(form);
  TUpDown* upDown = NewTypedUpDown("DelayUpDown", 0, 100, 0, "Delay");
  layout->addWidget(upDown);
  upDown->OnChange([&] { lateRuns += gone ? 1 : 0; });
  form->show();
  form->activateWindow();
  upDown->setFocus();
  QApplication::processEvents();
  // Typed, not yet entered: leaving the field would enter it.
  QTest::keyClicks(upDown, "7");
  delete form;
  EXPECT_EQ(lateRuns, 0);
}
