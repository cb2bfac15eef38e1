#include "platform/FileDialogs.h"
#include "platform/FileFilter.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
const QString irFilter =
    "IR File (*.ira)|*.ira|Rotor Rod File (*.rot)|*.Rot|Windows Metafile|*.wmf;*.emf";

// Types key into the next real message box as soon as it shows, where the
// keyboard's keys go: to the button that has the focus. A key that answers
// nothing leaves the box open; it is then closed unanswered, so the test fails
// instead of waiting for ever.
void PressWhenShown(Qt::Key key, int triesLeft = 500) {
  QTimer::singleShot(10, [key, triesLeft] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (triesLeft > 0) PressWhenShown(key, triesLeft - 1);
      return;
    }
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
    QTimer::singleShot(2000, box, [box] { box->done(-1); });
  });
}
}  // namespace

TEST(FileFilter, EntriesAlternateDescriptionAndPatterns) {
  const auto entries = ParseFilter(irFilter);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].Description, "Rotor Rod File (*.rot)");
  EXPECT_EQ(entries[1].Patterns, QStringList{"*.Rot"});
  EXPECT_EQ(entries[2].Patterns, (QStringList{"*.wmf", "*.emf"}));
}

TEST(FileFilter, QtFiltersKeepTheDescriptionAndAddMissingPatterns) {
  EXPECT_EQ(QtNameFilters(irFilter),
            (QStringList{"IR File (*.ira)", "Rotor Rod File (*.rot)",
                         "Windows Metafile (*.wmf *.emf)"}));
}

TEST(FileFilter, PatternsMatchIgnoringCase) {
  const auto entries = ParseFilter(irFilter);
  EXPECT_TRUE(FilterEntryMatches(entries[0], "RAT01.IRA"));
  EXPECT_TRUE(FilterEntryMatches(entries[1], "lane.rot"));
  EXPECT_TRUE(FilterEntryMatches(entries[2], "Cage.EMF"));
  EXPECT_FALSE(FilterEntryMatches(entries[0], "RAT01.piz"));
}

TEST(FileDialogs, OpenDialogReportsTheChoiceOrTheCancel) {
  TScriptedDialogs dialogs;
  TOpenDialog open;
  open.Filter = irFilter;
  dialogs.AnswerFile("/rec/RAT01.IRA");
  dialogs.AnswerFile("");

  EXPECT_TRUE(open.Execute());
  EXPECT_EQ(open.FileName, "/rec/RAT01.IRA");
  EXPECT_FALSE(open.Execute());
  EXPECT_EQ(open.FileName, "/rec/RAT01.IRA");
  ASSERT_EQ(dialogs.OpenRequests.size(), 2u);
  EXPECT_EQ(dialogs.OpenRequests[0].Filter, irFilter);
  EXPECT_EQ(dialogs.OpenRequests[0].FilterIndex, 1);
}

TEST(FileDialogs, SharedSaveDialogKeepsItsStateBetweenUsers) {
  TScriptedDialogs dialogs;
  TSaveDialog save;
  // One window leaves filter, name and extension behind ...
  save.Filter = "Piezo Score File (*.psf)|*.psf";
  save.DefaultExt = "*.psf";
  save.FileName = "M1.psf";
  dialogs.AnswerFile("/data/M1");
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(save.FileName, "/data/M1.psf");
  EXPECT_EQ(dialogs.SaveRequests[0].DefaultExt, "psf");

  // ... and the next one, setting only the filter, finds the rest as it was.
  save.Filter = "Excel File (*.xls)|*.xls";
  dialogs.AnswerFile("/data/Summary.xls");
  ASSERT_TRUE(save.Execute());
  EXPECT_EQ(dialogs.SaveRequests[1].FileName, "/data/M1.psf");
  EXPECT_EQ(dialogs.SaveRequests[1].DefaultExt, "psf");
  EXPECT_EQ(save.FileName, "/data/Summary.xls");
}

TEST(FileDialogs, MessagesAreRecordedAndAnsweredFromTheScript) {
  TScriptedDialogs dialogs;
  dialogs.AnswerMessage(mbCancel);
  EXPECT_EQ(MessageBox("Analysis range is OK", "Message", mbOk | mbCancel), mbCancel);
  EXPECT_EQ(MessageBox("Cannot open file", "Error message"), mbOk);
  ASSERT_EQ(dialogs.Messages.size(), 2u);
  EXPECT_EQ(dialogs.Messages[0].Buttons, mbOk | mbCancel);
  EXPECT_EQ(dialogs.Messages[1].Caption, "Error message");
}

// A question whose Yes throws work away names No its default: Enter and Space
// typed into it, as while scoring by keyboard, answer No.
TEST(MessageBoxes, TheDefaultButtonTakesEnterAndSpace) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    PressWhenShown(key);
    EXPECT_EQ(MessageBox("Replace it?", "Message", mbYes | mbNo, TMessageIcon::None, mbNo), mbNo) << key;
  }
}
