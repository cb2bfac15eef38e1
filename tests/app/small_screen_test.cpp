#include "app/Windows.h"
#include "fixtures/PiezoFixtures.h"
#include "platform/Forms.h"
#include "platform/PaintBox.h"
#include "sleep/TestFolder.h"
#include "sleep/scoring/Scores.h"
#include "sleep/ui/SleepDataForm.h"
#include "sleep/ui/SleepDataPictures.h"
#include "sleep/ui/SleepScoreForm.h"
#include "support/UserInput.h"
#include "support/WindowFrames.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <vector>

// Every window on a laptop screen of 1024 x 600: ctest runs this test on an
// offscreen screen of that size (small-screen.json beside it).

namespace {

const QSize kSmallScreen(1024, 600);

// What shows of the control on the screen: its rectangle cut by every widget
// it lies in up to its window, and by the screen, in its own coordinates.
QRect ShownPart(const QWidget* control) {
  const QWidget* window = control->window();
  const QPoint origin = control->mapTo(window, QPoint(0, 0));
  QRect shown(origin, control->size());
  for (const QWidget* w = control->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
    shown &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  shown &= QRect(window->mapFromGlobal(screen.topLeft()), screen.size());
  return shown.translated(-origin);
}

// The user scrolls every scroll box the control lies in, innermost first, so
// that this part of it shows.
void ScrollTo(QWidget* control, const QRect& part) {
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (auto* box = qobject_cast<QScrollArea*>(w)) {
      const QPoint centre = control->mapTo(box->widget(), part.center());
      box->ensureVisible(centre.x(), centre.y(), part.width() / 2 + 1, part.height() / 2 + 1);
    }
}

// A control the user can bring into view whole; one larger than the window
// can show at once, each of its corners in turn.
void ExpectReachable(QWidget* control) {
  SCOPED_TRACE(control->objectName().toStdString());
  ASSERT_TRUE(control->isVisibleTo(control->window()));
  ScrollTo(control, control->rect());
  if (ShownPart(control) == control->rect()) return;
  const QRect whole = control->rect();
  for (QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(), whole.bottomRight()}) {
    ScrollTo(control, QRect(corner, QSize(1, 1)));
    EXPECT_TRUE(ShownPart(control).contains(corner)) << corner.x() << "," << corner.y();
  }
}

// The window a control belongs to: the nearest window of the program around it.
const QWidget* OwningWindow(const QWidget* control) {
  for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (dynamic_cast<const TForm*>(w) || w->isWindow()) return w;
  return nullptr;
}

// The controls a user works with: buttons, check boxes, radio buttons, bars,
// up-downs, lists and edits, as far as they show on the pages open.
std::vector<QWidget*> InputControls(const QWidget* window) {
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                       qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QLineEdit*>(w);
    // Qt's own parts (scroll bars, tab scrollers, a spin box's edit) are not ours to place.
    const bool ours = !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
    if (input && ours && OwningWindow(w) == window && w->isVisibleTo(window)) controls.push_back(w);
  }
  return controls;
}

class SmallScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry().size(), kSmallScreen)
        << "run with QT_QPA_PLATFORM=offscreen:configfile=tests/app/small-screen.json, as ctest does";
    windows = CreateWindows();
    QApplication::processEvents();
  }
  void TearDown() override { DestroyWindows(); }

  QWidget* Window(const char* name) const {
    for (QWidget* w : windows)
      if (w->objectName() == name) return w;
    return nullptr;
  }

  std::vector<QWidget*> windows;
};

}  // namespace

// Each window opens within the screen, and every control on it, and the
// panels named here, can be brought into view.
TEST_F(SmallScreenTest, EveryWindowFitsTheScreenAndEveryControlCanBeReached) {
  const struct {
    const char* window;
    std::vector<const char*> panels;
  } cases[] = {
      {"MainForm", {"ToolPanel", "ClientArea"}},
      {"IRForm", {"LeftScrollBox", "PageControl"}},
      {"EventForm", {"PageControl"}},
      {"CircadianForm", {"DataSG", "CChart"}},
      {"RotorForm", {"FileInfoSG", "PageControl", "DataSG"}},
      {"InfoForm", {"PageControl"}},
      {"SummaryForm", {"GroupSG", "RegionDefinitionGroupBox", "FileListBox", "FileSG"}},
      {"PlotConfigForm", {"PageControl"}},
      {"LickForm", {"InfoSG", "PageControl", "WaterLickChart"}},
      {"FootForm", {"InfoSG", "PageControl"}},
      {"SleepScoreForm", {"PageControl1"}},
      {"SInfoForm", {"SG"}},
      {"TailForm", {"HeaderPanel", "Image", "ThTrackBar", "InfoSG", "ResultsSG", "Chart"}},
      {"FreezForm", {"FreezSG", "FreezChart", "FreezingStageChart", "RadioPanel"}},
      {"ExpInfoForm", {"CommentLabel"}},
      {"BWFilterForm", {"FilterPanel", "TestDataSG", "Chart2"}},
      {"SleepDataForm", {"ExpandedImage", "CompressedImage", "TrackPanel"}},
  };
  ASSERT_EQ(std::size(cases), windows.size());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QWidget* window = Window(c.window);
    ASSERT_NE(window, nullptr);
    if (auto* form = dynamic_cast<TForm*>(window)) form->ShowForm();
    QApplication::processEvents();
    QApplication::processEvents();  // the scroll bars settle after the layout
    EXPECT_TRUE(screen.contains(window->window()->frameGeometry()))
        << window->window()->frameGeometry().width() << " x " << window->window()->frameGeometry().height();
    for (QWidget* control : InputControls(window)) ExpectReachable(control);
    for (const char* name : c.panels) {
      auto* panel = window->findChild<QWidget*>(name);
      ASSERT_NE(panel, nullptr) << name;
      ExpectReachable(panel);
    }
    if (auto* form = dynamic_cast<TForm*>(window); form && form->isWindow()) form->HideForm();
  }
}

// Each window with the frame a window manager puts around it lies within the
// room the screen leaves, at its first opening, before the window manager
// has told its frame, and at the next; their bottom strips hold the only
// scroll bars to some controls.
TEST_F(SmallScreenTest, EveryWindowWithItsFrameFitsTheScreen) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  for (const TFrameCase& frame : WindowManagerFrames()) {
    SCOPED_TRACE(frame.Name);
    DestroyWindows();
    TGivenFrames frames(frame);
    windows = CreateWindows();
    for (QWidget* window : windows) {
      auto* form = dynamic_cast<TForm*>(window);
      if (!form || !form->isWindow()) continue;
      SCOPED_TRACE(window->objectName().toStdString());
      for (int opening = 1; opening <= 2; ++opening) {
        form->ShowForm();
        QApplication::processEvents();
        const QRect outer = FramedGeometry(*form, frame.Margins);
        EXPECT_TRUE(room.contains(outer)) << "opening " << opening << ": " << outer.x() << "," << outer.y()
                                          << " " << outer.width() << " x " << outer.height();
        form->HideForm();
      }
    }
  }
}

// The raw-data viewer on a screen narrower than its page: the page is drawn
// whole and scrolls, the keys still score, and the epoch being scored stays
// in view as it moves along the page.
TEST_F(SmallScreenTest, TheViewerKeepsItsPageWholeAndTheCurrentEpochInView) {
  TTestFolder folder;
  WritePiezoFile(folder.File("M1.piz"), SilentPiezo(2 * 360 * 10, 1));
  ASSERT_TRUE(SleepScoreForm->OpenPiezoFile(QString::fromStdString(folder.File("M1.piz"))));
  SleepScoreForm->ShowForm();
  ClickAsUser(SleepScoreForm->RawDataButton);
  QApplication::processEvents();
  TSleepDataForm* form = SleepDataForm;
  ASSERT_TRUE(form->isVisible());
  TPaintBox* page = form->CompressedImage;
  const int margin = PageCellMargin(page->width());
  EXPECT_GE(margin, 1);
  EXPECT_LE(margin + kPageColumns, page->width() - 1);
  EXPECT_EQ(form->CSegmentLabel->x(), form->ExpandedImage->width() / 3 + 30);

  ClickAsUser(page);
  for (int epoch = 0; epoch < 115; ++epoch) {
    ASSERT_EQ(QApplication::focusWidget(), form) << "the viewer lost the keys at epoch " << epoch;
    KeyAsUser(Qt::Key_1, "1");
    QApplication::processEvents();
    const QRect cell(margin + kCellWidth * PositionOnPage(form->CurrentEpoch), 0, kCellWidth, page->height());
    ASSERT_TRUE(ShownPart(page).contains(cell)) << "epoch " << form->CurrentEpoch << " out of view";
  }
  EXPECT_EQ(form->CurrentEpoch, 115);
  EXPECT_EQ(SleepScoreForm->Scores.States[114], kWake);
}
